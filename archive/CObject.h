#pragma once
// The serializable-object root and its run-time class records. Every class that is written
// as a tagged object has a CRuntimeClass with its class name, schema number, a default
// constructor and its base class, and is entered in the registry by name so the archive can
// create it when reading. Registration is explicit (each library has a function that
// registers its classes) so that no class depends on static initialisers in a static library.

#include <cstdint>
#include <string>

class CArchive;
class CObject;

struct CRuntimeClass {
    const char* name;
    uint16_t schema;
    CObject* (*create)();  // null for classes that are never created by name
    const CRuntimeClass* base;

    bool IsDerivedFrom(const CRuntimeClass* other) const;

    // The registry of classes the archive may create by name.
    static void Register(const CRuntimeClass* cls);
    static const CRuntimeClass* FromName(const std::string& name);
};

class CObject {
public:
    static const CRuntimeClass kClass;

    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const { return &kClass; }
    virtual void Serialize(CArchive& ar) = 0;

    bool IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }
};

// In the class body: the run-time class and the factory.
#define ORVIA_DECLARE_SERIAL(ClassName)                     \
public:                                                     \
    static const CRuntimeClass kClass;                      \
    const CRuntimeClass* GetRuntimeClass() const override { \
        return &kClass;                                     \
    }                                                       \
    static CObject* CreateObject();

// In the source file: defines the run-time class with its base and schema.
#define ORVIA_IMPLEMENT_SERIAL(ClassName, BaseName, Schema) \
    CObject* ClassName::CreateObject() {                    \
        return new ClassName;                               \
    }                                                       \
    const CRuntimeClass ClassName::kClass{#ClassName, Schema, &ClassName::CreateObject, &BaseName::kClass};

// For classes that cannot be created by name (abstract, or only written in place).
#define ORVIA_IMPLEMENT_RUNTIME(ClassName, BaseName, Schema) \
    CObject* ClassName::CreateObject() {                     \
        return nullptr;                                      \
    }                                                        \
    const CRuntimeClass ClassName::kClass{#ClassName, Schema, nullptr, &BaseName::kClass};
