/*
 * Pins down the bytes a storing CArchive writes and what a loading one makes of good and broken
 * bytes. Layout tests store into a byte vector, compare it with bytes spelled out by hand, then
 * load the same vector and expect the original values back. Tests for damaged input hand-build the
 * vector and expect a CArchiveException. The small classes serve the object tests: the stream
 * names a class by its text, so g_register has to make them known before the first test loads one.
 */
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
    // Takes no bytes from the stream, so loading this class cannot fail for lack of data; the
    // wrong-kind case below relies on that.
    void Serialize(CArchive&) override {}
};
ORVIA_IMPLEMENT_SERIAL(CTestOther, CObject, 1)

// Holds a pointer to another object, written as a tagged object.
class CTestHolder : public CObject {
    ORVIA_DECLARE_SERIAL(CTestHolder)
public:
    CObject* child = nullptr;
    void Serialize(CArchive& ar) override {
        // Asks for no class narrower than CObject, so a holder may contain a holder; ReadObject
        // and Serialize then call each other once per level.
        if (ar.IsStoring())
            ar.WriteObject(child);
        else
            child = ar.ReadObject(&CObject::kClass);
    }
};
ORVIA_IMPLEMENT_SERIAL(CTestHolder, CObject, 1)

struct RegisterTestClasses {
    // Runs while static objects are set up, before gtest starts a test.
    RegisterTestClasses() {
        CRuntimeClass::Register(&CTestBase::kClass);
        CRuntimeClass::Register(&CTestDerived::kClass);
        CRuntimeClass::Register(&CTestOther::kClass);
        CRuntimeClass::Register(&CTestHolder::kClass);
    }
} g_register;

// Takes int so that character literals, bytes above 0x7F and computed lengths mix in one list;
// each value is cut to its low eight bits.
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

std::vector<uint8_t> NameBytes(const std::string& s) {
    return {s.begin(), s.end()};
}

}  // namespace

TEST(Archive, ScalarsAreLittleEndianAndRoundTrip) {
    std::vector<uint8_t> buf;
    {
        CArchive ar(CArchive::kStore, buf);
        ar << int32_t(-2) << uint32_t(0x01020304u) << uint16_t(0xBEEF) << 1.5f;
    }
    // Low byte first: -2 is 0xFFFFFFFE and gives FE FF FF FF; 1.5f has the bits 0x3FC00000 and
    // gives 00 00 C0 3F. The values fill 4 + 4 + 2 + 4 = 14 bytes, without padding.
    EXPECT_EQ(buf, Bytes({0xFE, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01, 0xEF, 0xBE, 0x00, 0x00, 0xC0, 0x3F}));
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

// A NaN or an infinity in a coordinate, size or camera field would hang the drawing.
TEST(Archive, FloatsThatAreNotNumbersAreFormatErrors) {
    // Two NaNs of either sign, then plus and minus infinity. They are stored as plain integers so
    // that the bits arrive unchanged and the refusal comes from ReadFloat.
    for (uint32_t bits : {0x7FC00000u, 0xFFC00001u, 0x7F800000u, 0xFF800000u}) {
        SCOPED_TRACE(bits);
        std::vector<uint8_t> buf;
        CArchive(CArchive::kStore, buf).WriteUInt32(bits);
        try {
            CArchive(CArchive::kLoad, buf).ReadFloat();
            ADD_FAILURE() << "read without complaint";
        } catch (const CArchiveException& e) {
            EXPECT_NE(std::string(e.what()).find("not a number"), std::string::npos) << e.what();
        }
    }
}

TEST(Archive, StringLengthPrefixes) {
    struct Case {
        size_t length;
        std::vector<uint8_t> prefix;
    };
    // Lengths up to 254 take one byte. FF announces a 16-bit length, and FF FF FF a 32-bit one.
    // 0xFFFE already needs the long form, so 0xFFFD is the last 16-bit length. 70000 is 0x11170,
    // stored as 70 11 01 00.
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

// Strings are UTF-8 to the program. Stored, they are Windows-1252 where every character
// has a form there, otherwise the UTF-8 bytes after the mark EF BB BF.
TEST(Archive, StringsAreStoredInWindows1252OrAsMarkedUtf8) {
    // The length byte counts stored bytes, not characters, and includes the mark: the fourth text
    // is 3 bytes of mark plus 3 + 1 + 2 bytes of UTF-8, so 9.
    const std::pair<std::string, std::vector<uint8_t>> cases[] = {
        {"Orvia", Bytes({5, 'O', 'r', 'v', 'i', 'a'})},
        {"\xC3\x84rger \xE2\x82\xAC", Bytes({7, 0xC4, 'r', 'g', 'e', 'r', ' ', 0x80})},
        {"\xE2\x80\x9Cq\xE2\x80\x9D \xC5\xB8", Bytes({5, 0x93, 'q', 0x94, ' ', 0x9F})},
        {"\xE6\x97\xA5 \xC3\x84", Bytes({9, 0xEF, 0xBB, 0xBF, 0xE6, 0x97, 0xA5, ' ', 0xC3, 0x84})},
        {"\xC2\x81", Bytes({5, 0xEF, 0xBB, 0xBF, 0xC2, 0x81})},  // a control Windows-1252 lacks
        // Windows-1252 bytes that would begin like the mark are stored marked.
        {"\xC3\xAF\xC2\xBB\xC2\xBF!", Bytes({10, 0xEF, 0xBB, 0xBF, 0xC3, 0xAF, 0xC2, 0xBB, 0xC2, 0xBF, '!'})},
    };
    for (const auto& [text, stored] : cases) {
        SCOPED_TRACE(text);
        std::vector<uint8_t> buf;
        CArchive(CArchive::kStore, buf).WriteString(text);
        EXPECT_EQ(buf, stored);
        EXPECT_EQ(CArchive(CArchive::kLoad, buf).ReadString(), text);
    }
}

// Files written before the mark existed hold Windows-1252; every such string reads as its
// characters, including bytes that happen to form UTF-8.
TEST(Archive, UnmarkedStringsReadAsWindows1252) {
    // C3 A9 would be one accented letter in UTF-8, but without the mark it must load as two
    // characters, which take four bytes in the program's UTF-8.
    const std::pair<std::vector<uint8_t>, std::string> cases[] = {
        {Bytes({6, 0xC4, 'r', 'g', 'e', 'r', 0x99}), "\xC3\x84rger\xE2\x84\xA2"},
        {Bytes({2, 0xC3, 0xA9}), "\xC3\x83\xC2\xA9"},
        {Bytes({3, 0xEF, 0xBB, 0xBF}), ""},  // the mark alone: an empty UTF-8 string
    };
    for (const auto& [stored, text] : cases)
        EXPECT_EQ(CArchive(CArchive::kLoad, stored).ReadString(), text);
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
        // With 0 as the argument, a count of 0xFFFF is accepted although no data follows it; the
        // test of oversized lengths passes 4 and expects a refusal.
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
        ar.WriteObject(&a);       // new class: index 1, object: index 2
        ar.WriteObject(&b);       // known class 1, object 3
        ar.WriteObject(&a);       // back reference 2
        ar.WriteObject(nullptr);  // null tag
        ar.WriteObject(&d);       // new class 4, object 5
    }
    // A new class is FF FF, schema, name length and name. A known class is its index with the top
    // bit set, so index 1 becomes 0x8001, stored 01 80. A back reference is the bare object index,
    // and 0 is null. Classes and objects draw on one numbering, which is why the derived class
    // gets 4.
    const auto expected = Concat(Concat(Concat(Bytes({0xFF, 0xFF, 0x01, 0x00, 0x09, 0x00}), NameBytes("CTestBase")),
                                        Bytes({7,    0,    0,    0,    0x01, 0x80, 9,    0,    0,    0,
                                               0x02, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x0C, 0x00})),
                                 Concat(NameBytes("CTestDerived"), Bytes({0, 0, 0, 0})));
    EXPECT_EQ(buf, expected);

    CArchive in(CArchive::kLoad, buf);
    std::unique_ptr<CTestBase> ra(in.ReadObjectAs<CTestBase>());
    std::unique_ptr<CTestBase> rb(in.ReadObjectAs<CTestBase>());
    // Kept as a raw pointer because it is the object ra already owns; a second unique_ptr would
    // delete it twice.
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
    // Where a case could fail for two reasons, the bytes leave one: the unknown class and the
    // wrong schema are followed by a full four-byte value, so a short read cannot be what throws.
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
    // The count itself is complete; it is refused because just two bytes follow it.
    EXPECT_THROW(CArchive(CArchive::kLoad, hugeCount).ReadCount(4), CArchiveException);
    const auto few = Bytes({1, 2, 3});
    EXPECT_THROW(CArchive(CArchive::kLoad, few).ReadByteVector(1u << 30), CArchiveException);
}

TEST(Archive, NestedObjectsAreBoundedInDepth) {
    // Holder inside holder, far deeper than any real structure.
    std::vector<uint8_t> buf = Concat(Bytes({0xFF, 0xFF, 0x01, 0x00, 0x0B, 0x00}), NameBytes("CTestHolder"));
    // Each pair is tag 0x8001, one more object of class 1, so every holder's child is another
    // holder. Without a limit in the archive the recursion would go thousands of calls deep and
    // could exhaust the stack.
    for (int i = 0; i < 10000; ++i)
        buf.insert(buf.end(), {0x01, 0x80});
    CArchive in(CArchive::kLoad, buf);
    EXPECT_THROW(delete in.ReadObjectAs<CTestHolder>(), CArchiveException);
}
