// Registration of QtTest classes: every class written with TAVREL_TEST(Name) after its
// definition can be run alone (`tavrel_tests_core Name`) or with all others (no argument).
#pragma once
#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace tavrel::test {
using Factory = std::function<std::unique_ptr<QObject>()>;
std::map<std::string, Factory>& registry();
struct Registrar {
    Registrar(const char* name, Factory f) { registry().emplace(name, std::move(f)); }
};
}  // namespace tavrel::test

#define TAVREL_TEST(Class)                                                              \
    static const ::tavrel::test::Registrar tavrel_registrar_##Class(#Class, [] {         \
        return std::unique_ptr<QObject>(new Class);                                      \
    });
