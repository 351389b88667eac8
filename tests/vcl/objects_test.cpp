/*
 * Exercises the class library's data objects without any form: collections, memory streams,
 * graphics and pictures, fonts, colours and the OLE initialisation count. Small helpers build an
 * icon and a bitmap as bytes in memory, and a temporary folder turns such bytes into files for the
 * picture tests. Many of the tests pair a successful call with failing ones and then check that
 * the object still holds what it held before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/tcollection.h"
#include "platform/rtl/tstream.h"
#include "platform/vcl/tcolor.h"
#include "platform/vcl/tfont.h"
#include "platform/vcl/ticon.h"
#include "platform/vcl/tpicture.h"
#include "platform/win/ole.h"

namespace {

class TNamedItem : public TCollectionItem {
public:
    explicit TNamedItem(TCollection* collection) : TCollectionItem(collection) {}
    std::string name;
    // Copies the name only. The cast is unchecked, so the source must be a TNamedItem too.
    void Assign(const TPersistent* source) override { name = static_cast<const TNamedItem*>(source)->name; }
};

// Works only for collections whose factory makes TNamedItem, since the items are cast without a
// check.
std::vector<std::string> Names(const TCollection& c)
{
    std::vector<std::string> names;
    for (int i = 0; i < c.Count(); ++i)
        names.push_back(static_cast<TNamedItem*>(c.Items(i))->name);
    return names;
}

// A folder of its own per test process, removed at the end.
class TempDir {
public:
    TempDir() : path_(std::filesystem::temp_directory_path() / ("vcl-objects-" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(path_);
    }
    // Removes the folder with all its files. The path depends on the process alone, so two TempDir
    // objects alive at once would share it and the first to go would delete the other's files.
    ~TempDir() { std::filesystem::remove_all(path_); }
    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const
    {
        std::string file = (path_ / name).string();
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete when its path is returned.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

private:
    std::filesystem::path path_;
};

// An icon directory of one 16 by 32 image of 4 bytes.
std::vector<uint8_t> IconBytes()
{
    return {0, 0, 1, 0, 1, 0, 16, 32, 0, 0, 1, 0, 32, 0, 4, 0, 0, 0, 22, 0, 0, 0, 1, 2, 3, 4};
}

// A bitmap file header and an information header of 40 bytes for 3 by 2 pixels (stored upside down).
std::vector<uint8_t> BitmapBytes()
{
    std::vector<uint8_t> d(54, 0);
    d[0] = 'B';
    d[1] = 'M';
    d[14] = 40;
    d[18] = 3;
    d[22] = 0xFE;  // -2: rows top first
    // The remaining three bytes carry the sign: FE FF FF FF, lowest byte first, is -2. The height
    // reported is still 2.
    d[23] = d[24] = d[25] = 0xFF;
    return d;
}

}  // namespace

TEST(TCollection, KeepsItsItemsInOrderAndRaisesForAnIndexOutside)
{
    // The collection makes its own items through this factory, which is what makes the casts of
    // Add and Insert below valid.
    TCollection c(&TCollection::MakeItem<TNamedItem>);
    static_cast<TNamedItem*>(c.Add())->name = "b";
    static_cast<TNamedItem*>(c.Insert(0))->name = "a";
    static_cast<TNamedItem*>(c.Add())->name = "c";
    EXPECT_EQ(Names(c), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(c.Items(2)->Index(), 2);

    // Moving "c" from 2 to 0 shifts the others up by one, giving c, a, b; deleting index 1 then
    // removes "a".
    c.Items(2)->SetIndex(0);
    EXPECT_EQ(Names(c), (std::vector<std::string>{"c", "a", "b"}));
    c.Delete(1);
    EXPECT_EQ(Names(c), (std::vector<std::string>{"c", "b"}));

    // With two items the valid indexes are 0 and 1, so these are the nearest ones outside on
    // either side.
    for (int bad : {-1, 2}) {
        try {
            c.Items(bad);
            ADD_FAILURE() << bad;
        } catch (const EListError& e) {
            EXPECT_EQ(e.Message(), "List index out of bounds (" + std::to_string(bad) + ")");
        }
    }
    EXPECT_THROW(c.Delete(2), EListError);
    EXPECT_THROW(c.Insert(3), EListError);
    EXPECT_THROW(c.Items(0)->SetIndex(5), EListError);
    // The refused calls have left both the items and their order alone.
    EXPECT_EQ(Names(c), (std::vector<std::string>{"c", "b"}));
}

TEST(TCollection, ItemsFreedAloneLeaveAndIdsStayUnique)
{
    TCollection c(&TCollection::MakeItem<TNamedItem>);
    int changes = 0;
    c.OnChange = [&](TObject*) { ++changes; };
    TCollectionItem* first = c.Add();
    TCollectionItem* second = c.Add();
    int secondId = second->ID();
    // An item deleted directly takes itself out of the collection, which also counts as a change.
    delete first;
    EXPECT_EQ(c.Count(), 1);
    EXPECT_EQ(c.FindItemID(secondId), second);
    EXPECT_NE(c.Add()->ID(), secondId);
    // Two additions, one deletion and one more addition make four.
    EXPECT_EQ(changes, 4);

    // Changes made before EndUpdate are held back: Clear and Add together are told once, at the
    // end.
    c.BeginUpdate();
    c.Clear();
    c.Add();
    EXPECT_EQ(changes, 4);
    c.EndUpdate();
    EXPECT_EQ(changes, 5);

    TCollection copy(&TCollection::MakeItem<TNamedItem>);
    static_cast<TNamedItem*>(c.Items(0))->name = "x";
    // The name arrives through TNamedItem::Assign.
    copy.Assign(&c);
    EXPECT_EQ(Names(copy), (std::vector<std::string>{"x"}));
}

TEST(TMemoryStream, ReadsWritesAndSeeksAndReadBufferRaisesAtTheEnd)
{
    TMemoryStream s;
    s.WriteBuffer("abcdef", 6);
    EXPECT_EQ(s.Size(), 6);
    // Seek returns the new position: 6 - 2 = 4.
    EXPECT_EQ(s.Seek(-2, soEnd), 4);
    // The third byte stays zero and ends the string for the comparison.
    char two[3] = {};
    s.ReadBuffer(two, 2);
    EXPECT_STREQ(two, "ef");
    // At the end Read just returns 0, while ReadBuffer raises when it cannot deliver all the bytes
    // asked for.
    EXPECT_EQ(s.Read(two, 2), 0);
    EXPECT_THROW(s.ReadBuffer(two, 1), EReadError);

    s.SetPosition(2);
    // Starting at 2, five bytes overwrite "cdef" and add one: "ab" stays and the size becomes 7.
    s.WriteBuffer("XYZWV", 5);  // past the end: the stream grows
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(s.Memory()), static_cast<size_t>(s.Size())), "abXYZWV");

    TMemoryStream copy;
    // A count of 0 copies the whole source, even though its position stands at the end after the
    // write.
    copy.CopyFrom(s, 0);
    EXPECT_EQ(copy.Size(), 7);
    EXPECT_THROW(copy.LoadFromFile("/nonexistent/folder/file.bin"), EFOpenError);
}

TEST(TGraphic, TakesItsSizeFromTheHeaderAndKeepsItsPictureWhenDataIsBad)
{
    TMemoryStream good;
    std::vector<uint8_t> icon = IconBytes();
    good.WriteBuffer(icon.data(), static_cast<int64_t>(icon.size()));
    // Writing leaves the position at the end, and loading reads from the current position, so it
    // has to be put back.
    good.SetPosition(0);
    TIcon i;
    i.LoadFromStream(good);
    EXPECT_EQ(i.Width(), 16);
    EXPECT_EQ(i.Height(), 32);

    std::vector<uint8_t> truncated(icon.begin(), icon.end() - 2);  // the image runs past the end
    TMemoryStream bad;
    bad.WriteBuffer(truncated.data(), static_cast<int64_t>(truncated.size()));
    bad.SetPosition(0);
    EXPECT_THROW(i.LoadFromStream(bad), EInvalidGraphic);
    EXPECT_EQ(i.Width(), 16);
    // The complete first icon is still there, not only its width.
    EXPECT_EQ(i.Data(), icon);
}

TEST(TGraphic, RefusesABitmapWhoseSizeCannotBeDrawn)
{
    struct Case {
        uint8_t width[4], height[4];
    };
    const Case cases[] = {
        {{0xFF, 0xFF, 0xFF, 0xFF}, {2, 0, 0, 0}},  // width -1
        {{3, 0, 0, 0}, {0, 0, 0, 0x80}},           // height -2147483648 has no positive form
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> d = BitmapBytes();
        // Overwrites the width at offset 18 and the height at offset 22, the same places that
        // BitmapBytes fills, four bytes each with the lowest first.
        std::copy(std::begin(c.width), std::end(c.width), d.begin() + 18);
        std::copy(std::begin(c.height), std::end(c.height), d.begin() + 22);
        TMemoryStream bad;
        bad.WriteBuffer(d.data(), static_cast<int64_t>(d.size()));
        bad.SetPosition(0);
        TBitmap b;
        EXPECT_THROW(b.LoadFromStream(bad), EInvalidGraphic);
        EXPECT_TRUE(b.Empty());
    }
}

TEST(TPicture, LoadsByExtensionAndRaisesForABadFileKeepingWhatItHeld)
{
    TempDir dir;
    TPicture p;
    // The extension is matched without regard to case.
    p.LoadFromFile(dir.Write("logo.BMP", BitmapBytes()));
    ASSERT_TRUE(p.Graphic());
    EXPECT_TRUE(p.Graphic()->Is<TBitmap>());
    EXPECT_EQ(p.Width(), 3);
    EXPECT_EQ(p.Height(), 2);

    EXPECT_THROW(p.LoadFromFile(dir.Write("broken.ico", {0, 0, 2, 0})), EInvalidGraphic);
    // Valid icon bytes are refused under this name, because the extension decides which graphic is
    // tried.
    EXPECT_THROW(p.LoadFromFile(dir.Write("notes.txt", IconBytes())), EInvalidGraphic);
    // The file written is "missing", without an extension; the path with ".ico" added names no
    // file. That raises the error for opening, not the one for bad data.
    EXPECT_THROW(p.LoadFromFile(dir.Write("missing", {}) + ".ico"), EFOpenError);
    EXPECT_TRUE(p.Graphic()->Is<TBitmap>());
    EXPECT_EQ(p.Width(), 3);

    p.LoadFromFile(dir.Write("app.ico", IconBytes()));
    EXPECT_TRUE(p.Graphic()->Is<TIcon>());
    EXPECT_EQ(p.Height(), 32);
}

TEST(TFont, SizeAndHeightAreOneValueAndEachChangeIsTold)
{
    TFont f;
    EXPECT_EQ(f.Size(), 9);
    // At 96 pixels an inch, 9 points are 9 * 96 / 72 = 12 pixels, and the height is stored as a
    // negative. Likewise 12 points give -16, and -15 gives 11.25, rounded to 11.
    EXPECT_EQ(f.Height(), -12);
    int changes = 0;
    f.OnChange = [&](TObject*) { ++changes; };
    f.SetSize(12);
    EXPECT_EQ(f.Height(), -16);
    f.SetHeight(-15);
    EXPECT_EQ(f.Size(), 11);
    f.SetHeight(-15);  // the same value: no change
    f.SetStyle(TFontStyles{fsBold});
    f.SetCharset(GB2312_CHARSET);
    f.SetColor(clRed);
    f.SetName("黑体");
    // Size, height, style, charset, colour and name make one change each.
    EXPECT_EQ(changes, 6);

    TFont copy;
    copy.Assign(&f);
    EXPECT_TRUE(copy.SameAs(f));
    EXPECT_EQ(copy.Name(), "黑体");
}

TEST(TColor, SystemColoursGiveTheDesktopSchemeAndRgbStaysAsItIs)
{
    EXPECT_EQ(ColorToRGB(clWindow), 0xFFFFFF);
    EXPECT_EQ(ColorToRGB(clWindowText), 0x000000);
    EXPECT_EQ(ColorToRGB(clBtnFace), 0xF0F0F0);
    EXPECT_EQ(ColorToRGB(static_cast<TColor>(0x00FFEEDD)), 0x00FFEEDD);
}

TEST(Ole, InitialisationCountsAndEachUninitialiseUndoesOne)
{
    EXPECT_EQ(OleInitialize(nullptr), S_OK);
    // S_FALSE still counts as an initialisation and needs its own OleUninitialize.
    EXPECT_EQ(OleInitialize(nullptr), S_FALSE);
    OleUninitialize();
    OleUninitialize();
    OleUninitialize();  // one too many changes nothing
    // S_OK again shows that the count stood at zero and had not gone below it. The last call takes
    // it back to zero for whatever runs next in this process.
    EXPECT_EQ(OleInitialize(nullptr), S_OK);
    OleUninitialize();
}
