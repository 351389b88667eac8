// The host's encryption library: setting files and buffers sealed with an authenticated cipher
// (secretbox). The key comes from a key file that the host hands over at start; none is built in.
//
// A sealed file or buffer is "ZQC1", the nonce, then the sealed text. Writes go to a temporary
// file beside the target, renamed over it only when complete.

#include "host/lentbuffers.h"
#include "platform/win/atomicsave.h"
#include "platform/win/library.h"
#include "platform/win/readfile.h"

#include <sodium.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#define CRYPT_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr char kMagic[] = {'Z', 'Q', 'C', '1'};
constexpr size_t kHeader = sizeof kMagic + crypto_secretbox_NONCEBYTES;

enum Error : int32_t { kOk = 0, kNoKey = 1, kBadInput = 2, kIo = 3, kNotSealed = 4, kForged = 5 };

struct CryptState {
    unsigned char key[crypto_secretbox_KEYBYTES];
    bool hasKey = false;
    std::string appName;
    int32_t lastError = kOk;
    zq::abi::LentBuffers buffers;
};

CryptState& State()
{
    static CryptState state;
    return state;
}

int32_t Fail(int32_t error)
{
    State().lastError = error;
    return error;
}

int32_t HandOut(const std::string& bytes, char** buffer, int32_t* length)
{
    if (!buffer || !length)
        return Fail(kBadInput);
    char* out = State().buffers.Lend(bytes);
    *buffer = out;
    *length = static_cast<int32_t>(bytes.size());
    State().lastError = kOk;
    return kOk;
}

bool ReadAll(const char* path, std::string& bytes) { return path && zq::ReadRegularFile(path, bytes); }

// Sealed files are for this user alone when they are new.
bool WriteAtomically(const std::string& path, const std::string& bytes)
{
    return zq::SaveFileAtomically(path, bytes, 0600) == zq::TSaveFailure::None;
}

int32_t Seal(const std::string& plain, std::string& sealed)
{
    if (!State().hasKey)
        return Fail(kNoKey);
    sealed.assign(kMagic, sizeof kMagic);
    unsigned char nonce[crypto_secretbox_NONCEBYTES];
    randombytes_buf(nonce, sizeof nonce);
    sealed.append(reinterpret_cast<char*>(nonce), sizeof nonce);
    std::string box(plain.size() + crypto_secretbox_MACBYTES, '\0');
    crypto_secretbox_easy(reinterpret_cast<unsigned char*>(box.data()),
                          reinterpret_cast<const unsigned char*>(plain.data()), plain.size(), nonce,
                          State().key);
    sealed += box;
    return kOk;
}

int32_t Open(const std::string& sealed, std::string& plain)
{
    if (!State().hasKey)
        return Fail(kNoKey);
    if (sealed.size() < kHeader + crypto_secretbox_MACBYTES || sealed.compare(0, sizeof kMagic, kMagic, sizeof kMagic) != 0)
        return Fail(kNotSealed);
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.data() + sizeof kMagic);
    const size_t boxLength = sealed.size() - kHeader;
    plain.assign(boxLength - crypto_secretbox_MACBYTES, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                   reinterpret_cast<const unsigned char*>(sealed.data() + kHeader), boxLength,
                                   nonce, State().key) != 0) {
        plain.clear();
        return Fail(kForged);
    }
    return kOk;
}

std::string Bytes(const char* data, int32_t length)
{
    return data && length > 0 ? std::string(data, static_cast<size_t>(length)) : std::string();
}

std::string Hex(const std::string& bytes)
{
    std::string hex(bytes.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    hex.pop_back();
    return hex;
}

bool Unhex(const std::string& hex, std::string& bytes)
{
    bytes.assign(hex.size() / 2, '\0');
    size_t written = 0;
    const char* end = nullptr;
    if (sodium_hex2bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), hex.data(), hex.size(),
                       nullptr, &written, &end) != 0 || end != hex.data() + hex.size())
        return false;
    bytes.resize(written);
    return true;
}

std::string Sha256(const std::string& bytes)
{
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return std::string(reinterpret_cast<char*>(digest), sizeof digest);
}

// A buffer procedure: bytes in, a buffer of the library out.
template <int32_t (*Op)(const std::string&, std::string&)>
int32_t BufferProc(const char* data, int32_t length, char** buffer, int32_t* outLength)
try {
    if (length < 0 || (length > 0 && !data))
        return Fail(kBadInput);
    std::string out;
    int32_t rc = Op(Bytes(data, length), out);
    return rc == kOk ? HandOut(out, buffer, outLength) : rc;
} catch (...) {
    return Fail(kIo);  // the procedures that hand their work to it raise nothing either
}

int32_t OpSeal(const std::string& in, std::string& out) { return Seal(in, out); }
int32_t OpOpen(const std::string& in, std::string& out) { return Open(in, out); }
int32_t OpSha256Hex(const std::string& in, std::string& out)
{
    out = Hex(Sha256(in));
    return kOk;
}
int32_t OpHex(const std::string& in, std::string& out)
{
    out = Hex(in);
    return kOk;
}
int32_t OpUnhex(const std::string& in, std::string& out) { return Unhex(in, out) ? kOk : Fail(kBadInput); }
int32_t OpBase64(const std::string& in, std::string& out)
{
    const int variant = sodium_base64_VARIANT_ORIGINAL;
    out.assign(sodium_base64_encoded_len(in.size(), variant), '\0');
    sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(in.data()), in.size(), variant);
    out.resize(std::strlen(out.c_str()));
    return kOk;
}
int32_t OpUnbase64(const std::string& in, std::string& out)
{
    out.assign(in.size(), '\0');
    size_t written = 0;
    const char* end = nullptr;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), in.data(), in.size(), nullptr,
                          &written, &end, sodium_base64_VARIANT_ORIGINAL) != 0 || end != in.data() + in.size())
        return Fail(kBadInput);
    out.resize(written);
    return kOk;
}

// A file procedure: one file's bytes through an operation into another file.
template <int32_t (*Op)(const std::string&, std::string&)>
int32_t FileProc(const char* from, const char* to)
try {
    std::string in;
    if (!to || !ReadAll(from, in))
        return Fail(kIo);
    std::string out;
    int32_t rc = Op(in, out);
    if (rc != kOk)
        return rc;
    return WriteAtomically(to, out) ? kOk : Fail(kIo);
} catch (...) {
    return Fail(kIo);  // the procedures that hand their work to it raise nothing either
}

}  // namespace

// The stand-in's own set-up: the key file, 64 hexadecimal digits (a line end may follow).
CRYPT_EXPORT int32_t CryptSetKeyFile(const char* path)
try {
    if (sodium_init() < 0)
        return Fail(kIo);
    std::string text;
    if (!ReadAll(path, text))
        return Fail(kIo);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    std::string key;
    if (!Unhex(text, key) || key.size() != crypto_secretbox_KEYBYTES) {
        sodium_memzero(text.data(), text.size());
        return Fail(kBadInput);
    }
    std::memcpy(State().key, key.data(), key.size());
    sodium_memzero(key.data(), key.size());
    sodium_memzero(text.data(), text.size());
    State().hasKey = true;
    return kOk;
} catch (...) {
    return Fail(kIo);
}

// Ordinal 28: ready for this application; fails without a key.
CRYPT_EXPORT int32_t CryptInit(const char* appName)
try {
    State().appName = appName ? appName : "";
    return State().hasKey ? kOk : Fail(kNoKey);
} catch (...) {
    return Fail(kIo);
}

// Ordinal 29.
CRYPT_EXPORT bool CryptReadFile(const char* fileName, char** buffer, int32_t* length)
try {
    std::string sealed;
    std::string plain;
    if (!ReadAll(fileName, sealed)) {
        Fail(kIo);
        return false;
    }
    return Open(sealed, plain) == kOk && HandOut(plain, buffer, length) == kOk;
} catch (...) {
    return false;
}

// Ordinal 4.
CRYPT_EXPORT void CryptFreeBuffer(char* buffer)
try {
    State().buffers.GiveBack(buffer);
} catch (...) {
}

// Ordinal 30: 0 only when the whole sealed file is in place.
CRYPT_EXPORT int32_t CryptWriteFile(const char* fileName, const char* text, int32_t length)
try {
    if (!fileName || length < 0 || (length > 0 && !text))
        return Fail(kBadInput);
    std::string sealed;
    int32_t rc = Seal(Bytes(text, length), sealed);
    if (rc != kOk)
        return rc;
    return WriteAtomically(fileName, sealed) ? kOk : Fail(kIo);
} catch (...) {
    return Fail(kIo);
}

// The library's further procedures.
CRYPT_EXPORT int32_t CryptSealBuffer(const char* d, int32_t n, char** b, int32_t* l) { return BufferProc<OpSeal>(d, n, b, l); }
CRYPT_EXPORT int32_t CryptOpenBuffer(const char* d, int32_t n, char** b, int32_t* l) { return BufferProc<OpOpen>(d, n, b, l); }
CRYPT_EXPORT int32_t CryptSha256Hex(const char* d, int32_t n, char** b, int32_t* l) { return BufferProc<OpSha256Hex>(d, n, b, l); }
CRYPT_EXPORT int32_t CryptToHex(const char* d, int32_t n, char** b, int32_t* l) { return BufferProc<OpHex>(d, n, b, l); }
CRYPT_EXPORT int32_t CryptFromHex(const char* d, int32_t n, char** b, int32_t* l) { return BufferProc<OpUnhex>(d, n, b, l); }
CRYPT_EXPORT int32_t CryptToBase64(const char* d, int32_t n, char** b, int32_t* l) { return BufferProc<OpBase64>(d, n, b, l); }
CRYPT_EXPORT int32_t CryptFromBase64(const char* d, int32_t n, char** b, int32_t* l) { return BufferProc<OpUnbase64>(d, n, b, l); }
CRYPT_EXPORT int32_t CryptSealFile(const char* from, const char* to) { return FileProc<OpSeal>(from, to); }
CRYPT_EXPORT int32_t CryptOpenFile(const char* from, const char* to) { return FileProc<OpOpen>(from, to); }

// 1 when the file is sealed with this key.
CRYPT_EXPORT int32_t CryptIsSealedFile(const char* path)
try {
    std::string sealed;
    std::string plain;
    return ReadAll(path, sealed) && Open(sealed, plain) == kOk ? 1 : 0;
} catch (...) {
    return 0;
}

// Seals a sealed file again under a new nonce.
CRYPT_EXPORT int32_t CryptResealFile(const char* path)
try {
    std::string sealed;
    std::string plain;
    if (!ReadAll(path, sealed))
        return Fail(kIo);
    int32_t rc = Open(sealed, plain);
    if (rc == kOk)
        rc = Seal(plain, sealed);
    if (rc != kOk)
        return rc;
    return WriteAtomically(path, sealed) ? kOk : Fail(kIo);
} catch (...) {
    return Fail(kIo);
}

// The length of a sealed file's text, -1 when it cannot be opened.
CRYPT_EXPORT int32_t CryptPlainLength(const char* path)
try {
    std::string sealed;
    std::string plain;
    return ReadAll(path, sealed) && Open(sealed, plain) == kOk ? static_cast<int32_t>(plain.size()) : -1;
} catch (...) {
    return -1;
}

// The SHA-256 of a file, in hexadecimal.
CRYPT_EXPORT int32_t CryptFileSha256Hex(const char* path, char** buffer, int32_t* length)
try {
    std::string bytes;
    return ReadAll(path, bytes) ? HandOut(Hex(Sha256(bytes)), buffer, length) : Fail(kIo);
} catch (...) {
    return Fail(kIo);
}

CRYPT_EXPORT int32_t CryptHasKey() noexcept { return State().hasKey ? 1 : 0; }

// A short name of the key (not the key): the first 8 digits of its hash.
CRYPT_EXPORT int32_t CryptKeyId(char** buffer, int32_t* length)
try {
    if (!State().hasKey)
        return Fail(kNoKey);
    std::string key(reinterpret_cast<char*>(State().key), sizeof State().key);
    std::string id = Hex(Sha256(key)).substr(0, 8);
    sodium_memzero(key.data(), key.size());
    return HandOut(id, buffer, length);
} catch (...) {
    return Fail(kIo);
}

CRYPT_EXPORT int32_t CryptRandomBytes(char* out, int32_t length)
try {
    if (!out || length < 0)
        return Fail(kBadInput);
    randombytes_buf(out, static_cast<size_t>(length));
    return kOk;
} catch (...) {
    return Fail(kIo);
}

// 0 when the two buffers hold the same bytes, in time that does not depend on where they differ.
CRYPT_EXPORT int32_t CryptCompare(const char* a, const char* b, int32_t length)
try {
    if (!a || !b || length < 0)
        return Fail(kBadInput);
    return sodium_memcmp(a, b, static_cast<size_t>(length)) == 0 ? 0 : 1;
} catch (...) {
    return Fail(kIo);
}

CRYPT_EXPORT int32_t CryptAppName(char** buffer, int32_t* length)
try {
    return HandOut(State().appName, buffer, length);
} catch (...) {
    return Fail(kIo);
}

CRYPT_EXPORT int32_t CryptLastError() noexcept { return State().lastError; }

CRYPT_EXPORT int32_t CryptVersion() noexcept { return 0x0100; }

// Forgets the key.
CRYPT_EXPORT void CryptClearKey()
try {
    sodium_memzero(State().key, sizeof State().key);
    State().hasKey = false;
} catch (...) {
}

// Removes a file the library wrote, 0 when it is gone.
CRYPT_EXPORT int32_t CryptRemoveFile(const char* path)
try {
    return path && (std::remove(path) == 0 || errno == ENOENT) ? kOk : Fail(kIo);
} catch (...) {
    return Fail(kIo);
}

// Seals a text into a file only when the file does not exist yet.
CRYPT_EXPORT int32_t CryptCreateFile(const char* fileName, const char* text, int32_t length)
try {
    if (!fileName)
        return Fail(kBadInput);
    if (::access(fileName, F_OK) == 0)
        return Fail(kIo);
    return CryptWriteFile(fileName, text, length);
} catch (...) {
    return Fail(kIo);
}

// How many buffers are handed out and not yet given back.
CRYPT_EXPORT int32_t CryptOpenBuffers() noexcept { return static_cast<int32_t>(State().buffers.Out()); }

CRYPT_EXPORT const ZQOrdinalEntry zq_ordinal_table[] = {
    {1, "CryptSealBuffer"},   {2, "CryptOpenBuffer"},   {3, "CryptSha256Hex"},     {4, "CryptFreeBuffer"},
    {6, "CryptToHex"},        {8, "CryptFromHex"},      {9, "CryptToBase64"},      {10, "CryptFromBase64"},
    {13, "CryptSealFile"},    {14, "CryptOpenFile"},    {15, "CryptIsSealedFile"}, {16, "CryptResealFile"},
    {17, "CryptPlainLength"}, {18, "CryptFileSha256Hex"}, {19, "CryptHasKey"},     {20, "CryptKeyId"},
    {21, "CryptRandomBytes"}, {22, "CryptCompare"},     {23, "CryptAppName"},      {26, "CryptLastError"},
    {27, "CryptVersion"},     {28, "CryptInit"},        {29, "CryptReadFile"},     {30, "CryptWriteFile"},
    {31, "CryptClearKey"},    {32, "CryptRemoveFile"},  {33, "CryptCreateFile"},   {34, "CryptOpenBuffers"},
    {0, nullptr}};
