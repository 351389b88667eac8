/*
 * Checks that a download either puts the attachment's exact bytes at the target path or raises and
 * leaves the folder as it was. The download tests store an attachment on the fixture's server,
 * pass the id they get back to DownloadAttachToFile and look at the result through Read and
 * FilesIn. The name test stands apart and needs no fixture.
 */
#include "host/attachfile.h"

#include "qjcom_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using zq::test::CaughtText;

class AttachmentDownload : public zq::test::CommFixture {
protected:
    std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    size_t FilesIn(const std::string& folder)
    {
        // Counts direct entries, files and folders alike; what lies inside a subfolder adds
        // nothing.
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
    }
};

TEST_F(AttachmentDownload, WritesExactlyTheAttachmentsBytesOverAnOldFile)
{
    // The length is given because the zero byte would otherwise end the text; 11 takes in the
    // literal's own terminator as the last byte.
    const std::string bytes("PK\x03\x04\0\xFF end", 11);
    const std::string id = server_.AddAttachment("contract.zip", bytes);
    const std::string path = host_.Folder() + "/contract.zip";
    // Longer than the new 11 bytes, so leftovers past their end would show in the comparison.
    std::ofstream(path) << "an older, longer file that is replaced";
    DownloadAttachToFile(id, path);
    EXPECT_EQ(Read(path), bytes);

    const std::string empty = server_.AddAttachment("empty.txt", "");
    DownloadAttachToFile(empty, host_.Folder() + "/empty.txt");
    EXPECT_TRUE(std::filesystem::exists(host_.Folder() + "/empty.txt"));
    EXPECT_EQ(std::filesystem::file_size(host_.Folder() + "/empty.txt"), 0u);
}

TEST_F(AttachmentDownload, AFolderThatDoesNotExistCannotTakeTheFile)
{
    const std::string id = server_.AddAttachment("a.txt", "abc");
    EXPECT_EQ(CaughtText([&] { DownloadAttachToFile(id, host_.Folder() + "/missing/a.txt"); }), "BLFMU01");
}

TEST_F(AttachmentDownload, AFailedDownloadLeavesTheOldFileAndNoOther)
{
    const std::string path = host_.Folder() + "/kept.txt";
    std::ofstream(path) << "kept";
    const size_t before = FilesIn(host_.Folder());
    EXPECT_NE(CaughtText([&] { DownloadAttachToFile("NOSUCH", path); }), "(nothing raised)");
    EXPECT_EQ(Read(path), "kept");
    // A folder in the way of the rename: the temporary file goes too.
    const std::string blocked = host_.Folder() + "/blocked";
    std::filesystem::create_directory(blocked);
    std::ofstream(blocked + "/inside") << "x";
    const std::string id = server_.AddAttachment("b.txt", "abc");
    EXPECT_EQ(CaughtText([&] { DownloadAttachToFile(id, blocked); }), "BLFMU01");
    // The one extra entry is the blocked folder itself; a temporary file left by either failure
    // would raise the count further.
    EXPECT_EQ(FilesIn(host_.Folder()), before + 1);
}

TEST(AttachmentNames, KeepOnlyTheFileName)
{
    EXPECT_EQ(zq::BareFileName("../../etc/passwd"), "passwd");
    EXPECT_EQ(zq::BareFileName("C:\\temp\\a.doc"), "a.doc");
    EXPECT_EQ(zq::BareFileName("plain.txt"), "plain.txt");
    EXPECT_EQ(zq::BareFileName(".."), "");
    EXPECT_EQ(zq::BareFileName("dir/"), "");
}

}  // namespace
