/*
 * Keeps the named works in one map and turns a child's command line back into a call.
 */
#include "support/dziecko.h"

#include <QCoreApplication>
#include <cstdio>

namespace tavrel::test {

std::map<std::string, ChildWork>& childWorks() {
    // Built on the first call, so registrars running before main can already fill it.
    static std::map<std::string, ChildWork> r;
    return r;
}

QString childProgram() { return QCoreApplication::applicationFilePath(); }

QStringList childArguments(const QString& name, const QStringList& arguments) {
    return QStringList{QStringLiteral("--child"), name} + arguments;
}

std::optional<int> runChild(const QStringList& a) {
    // Index 0 is the program itself; value() gives an empty text past the end.
    if (a.value(1) != QLatin1String("--child")) return std::nullopt;
    const auto work = childWorks().find(a.value(2).toStdString());
    if (work == childWorks().end()) {
        std::fprintf(stderr, "no child work %s\n", qPrintable(a.value(2)));
        return 2;
    }
    return work->second(a.mid(3));
}

}  // namespace tavrel::test
