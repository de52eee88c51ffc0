// Work a test hands to a child process of its own test program: one to be killed half-way,
// or one of several racing for the same rows. Registered by name with TAVREL_CHILD and run
// when the program is started as "<program> --child <name> <arguments>"; its answer is the
// process's exit code.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace tavrel::test {
using ChildWork = std::function<int(const QStringList& arguments)>;
std::map<std::string, ChildWork>& childWorks();
struct ChildRegistrar {
    ChildRegistrar(const char* name, ChildWork w) { childWorks().emplace(name, std::move(w)); }
};
// The program and the arguments that start the named work in a child process (QProcess).
QString childProgram();
QStringList childArguments(const QString& name, const QStringList& arguments);
// Runs the work the arguments name when the program was started for one ("--child");
// nothing otherwise.
std::optional<int> runChild(const QStringList& programArguments);
}  // namespace tavrel::test

#define TAVREL_CHILD(Name, Work) static const ::tavrel::test::ChildRegistrar tavrel_child_##Name(#Name, Work);
