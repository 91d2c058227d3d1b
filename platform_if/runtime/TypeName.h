#pragma once
// Type names for messages: the registry and the logger name types in what they write.
//   System::TypeName<Norvale::Web::HttpClient>()     -> "Norvale::Web::HttpClient"
//   System::SimpleTypeName<std::vector<int>>()       -> "vector"
//   System::TypeNameOf(caughtException)              -> the dynamic type's full name

#include <exception>
#include <string>
#include <typeinfo>

namespace System {

// The demangled name of a type as the compiler records it.
std::string Demangle(const std::type_info& type);

// The name without namespaces and template arguments.
std::string SimpleName(const std::string& fullName);

template <class T>
std::string TypeName() {
    return Demangle(typeid(T));
}

template <class T>
std::string SimpleTypeName() {
    return SimpleName(Demangle(typeid(T)));
}

// The dynamic type of a polymorphic object (an exception, a component).
template <class T>
std::string TypeNameOf(const T& value) {
    return Demangle(typeid(value));
}

// The dynamic type of the failure an exception_ptr holds; "" for a null one.
std::string TypeNameOf(const std::exception_ptr& error);

// The message of the failure an exception_ptr holds ("" for a null one).
std::string MessageOf(const std::exception_ptr& error);

}  // namespace System
