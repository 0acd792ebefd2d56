#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "archive/CArchive.h"

namespace {

// A tiny serializable hierarchy for the tests.
class CTestBase : public CObject {
    ORVIA_DECLARE_SERIAL(CTestBase)
public:
    int32_t value = 0;
    void Serialize(CArchive& ar) override { SerializeValue(ar, value); }
};
ORVIA_IMPLEMENT_SERIAL(CTestBase, CObject, 1)

class CTestDerived : public CTestBase {
    ORVIA_DECLARE_SERIAL(CTestDerived)
};
ORVIA_IMPLEMENT_SERIAL(CTestDerived, CTestBase, 1)

class CTestOther : public CObject {
    ORVIA_DECLARE_SERIAL(CTestOther)
public:
    void Serialize(CArchive&) override {}
};
ORVIA_IMPLEMENT_SERIAL(CTestOther, CObject, 1)

// Holds a pointer to another object, written as a tagged object.
class CTestHolder : public CObject {
    ORVIA_DECLARE_SERIAL(CTestHolder)
public:
    CObject* child = nullptr;
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring())
            ar.WriteObject(child);
        else
            child = ar.ReadObject(&CObject::kClass);
    }
};
ORVIA_IMPLEMENT_SERIAL(CTestHolder, CObject, 1)

struct RegisterTestClasses {
    RegisterTestClasses() {
        CRuntimeClass::Register(&CTestBase::kClass);
        CRuntimeClass::Register(&CTestDerived::kClass);
        CRuntimeClass::Register(&CTestOther::kClass);
        CRuntimeClass::Register(&CTestHolder::kClass);
    }
} g_register;

std::vector<uint8_t> Bytes(std::initializer_list<int> v) {
    std::vector<uint8_t> out;
    for (int b : v)
        out.push_back(uint8_t(b));
    return out;
}

std::vector<uint8_t> Concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<uint8_t> NameBytes(const std::string& s) { return {s.begin(), s.end()}; }

}  // namespace

TEST(Archive, ScalarsAreLittleEndianAndRoundTrip) {
    std::vector<uint8_t> buf;
    {
        CArchive ar(CArchive::kStore, buf);
        ar << int32_t(-2) << uint32_t(0x01020304u) << uint16_t(0xBEEF) << 1.5f;
    }
    EXPECT_EQ(buf, Bytes({0xFE, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01, 0xEF, 0xBE,
                          0x00, 0x00, 0xC0, 0x3F}));
    CArchive in(CArchive::kLoad, buf);
    int32_t i;
    uint32_t u;
    uint16_t w;
    float f;
    in >> i >> u >> w >> f;
    EXPECT_EQ(i, -2);
    EXPECT_EQ(u, 0x01020304u);
    EXPECT_EQ(w, 0xBEEF);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_THROW(in.ReadByte(), CArchiveException);
}

TEST(Archive, StringLengthPrefixes) {
    struct Case {
        size_t length;
        std::vector<uint8_t> prefix;
    };
    const Case cases[] = {
        {0, Bytes({0x00})},
        {1, Bytes({0x01})},
        {254, Bytes({0xFE})},
        {255, Bytes({0xFF, 0xFF, 0x00})},
        {0xFFFD, Bytes({0xFF, 0xFD, 0xFF})},
        {0xFFFE, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
        {70000, Bytes({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string s(c.length, 'x');
        std::vector<uint8_t> buf;
        CArchive(CArchive::kStore, buf).WriteString(s);
        ASSERT_EQ(buf.size(), c.prefix.size() + c.length);
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), buf.begin()));
        CArchive in(CArchive::kLoad, buf);
        EXPECT_EQ(in.ReadString(), s);
        EXPECT_EQ(in.Remaining(), 0u);
    }
}

TEST(Archive, CountPrefixes) {
    const std::pair<uint32_t, std::vector<uint8_t>> cases[] = {
        {0, Bytes({0x00, 0x00})},
        {0xFFFE, Bytes({0xFE, 0xFF})},
        {0xFFFF, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00})},
    };
    for (const auto& [n, bytes] : cases) {
        std::vector<uint8_t> buf;
        CArchive(CArchive::kStore, buf).WriteCount(n);
        EXPECT_EQ(buf, bytes);
        CArchive in(CArchive::kLoad, buf);
        EXPECT_EQ(in.ReadCount(0), n);
    }
}

TEST(Archive, TaggedObjectsShareIndicesAndBackReference) {
    CTestBase a, b;
    a.value = 7;
    b.value = 9;
    CTestDerived d;
    std::vector<uint8_t> buf;
    {
        CArchive ar(CArchive::kStore, buf);
        ar.WriteObject(&a);        // new class: index 1, object: index 2
        ar.WriteObject(&b);        // known class 1, object 3
        ar.WriteObject(&a);        // back reference 2
        ar.WriteObject(nullptr);   // null tag
        ar.WriteObject(&d);        // new class 4, object 5
    }
    const auto expected = Concat(
        Concat(Concat(Bytes({0xFF, 0xFF, 0x01, 0x00, 0x09, 0x00}), NameBytes("CTestBase")),
               Bytes({7, 0, 0, 0, 0x01, 0x80, 9, 0, 0, 0, 0x02, 0x00, 0x00, 0x00,
                      0xFF, 0xFF, 0x01, 0x00, 0x0C, 0x00})),
        Concat(NameBytes("CTestDerived"), Bytes({0, 0, 0, 0})));
    EXPECT_EQ(buf, expected);

    CArchive in(CArchive::kLoad, buf);
    std::unique_ptr<CTestBase> ra(in.ReadObjectAs<CTestBase>());
    std::unique_ptr<CTestBase> rb(in.ReadObjectAs<CTestBase>());
    CTestBase* again = in.ReadObjectAs<CTestBase>();
    EXPECT_EQ(in.ReadObjectAs<CTestBase>(), nullptr);
    std::unique_ptr<CTestBase> rd(in.ReadObjectAs<CTestBase>());
    EXPECT_EQ(ra->value, 7);
    EXPECT_EQ(rb->value, 9);
    EXPECT_EQ(again, ra.get());
    EXPECT_EQ(rd->GetRuntimeClass(), &CTestDerived::kClass);
    EXPECT_EQ(in.Remaining(), 0u);
}

TEST(Archive, MalformedInputIsAFormatError) {
    auto newClass = [](const std::string& name, int schema) {
        return Concat(Bytes({0xFF, 0xFF, schema, 0x00, int(name.size()), 0x00}), NameBytes(name));
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"unknown class", Concat(newClass("CNoSuchClass", 1), Bytes({0, 0, 0, 0}))},
        {"wrong schema", Concat(newClass("CTestBase", 2), Bytes({0, 0, 0, 0}))},
        {"wrong kind of class", newClass("CTestOther", 1)},
        {"ends inside the fields", Concat(newClass("CTestBase", 1), Bytes({1, 2}))},
        {"ends inside the class name", Bytes({0xFF, 0xFF, 0x01, 0x00, 0x09, 0x00, 'C', 'T'})},
        {"reference to nothing", Bytes({0x05, 0x00})},
        {"class tag for nothing", Bytes({0x01, 0x80})},
        {"empty", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CArchive in(CArchive::kLoad, c.bytes);
        EXPECT_THROW(delete in.ReadObjectAs<CTestBase>(), CArchiveException);
    }
}

TEST(Archive, LengthsBeyondTheDataAreRefusedWithoutAllocating) {
    // A string claiming 4 GiB, a count claiming 2^32-1 elements, a raw block of 1 GiB.
    const auto hugeString = Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'a'});
    EXPECT_THROW(CArchive(CArchive::kLoad, hugeString).ReadString(), CArchiveException);
    const auto hugeCount = Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2});
    EXPECT_THROW(CArchive(CArchive::kLoad, hugeCount).ReadCount(4), CArchiveException);
    const auto few = Bytes({1, 2, 3});
    EXPECT_THROW(CArchive(CArchive::kLoad, few).ReadByteVector(1u << 30), CArchiveException);
}

TEST(Archive, NestedObjectsAreBoundedInDepth) {
    // Holder inside holder, far deeper than any real structure.
    std::vector<uint8_t> buf = Concat(Bytes({0xFF, 0xFF, 0x01, 0x00, 0x0B, 0x00}),
                                      NameBytes("CTestHolder"));
    for (int i = 0; i < 10000; ++i)
        buf.insert(buf.end(), {0x01, 0x80});
    CArchive in(CArchive::kLoad, buf);
    EXPECT_THROW(delete in.ReadObjectAs<CTestHolder>(), CArchiveException);
}
