/*
 * Reads and writes encrypted files through the host's encryption library, held as one bound
 * wrapper for the module. CreateCryptLib has to run first: before it, and after ReleaseCryptLib,
 * the file functions raise TException "BLCPT01".
 */
#include "host/qjcrypt.h"

#include "core/texception.h"

#include <memory>

namespace {

zq::THostInstance<QJCrypt>& Instance()
{
    static constinit zq::THostInstance<QJCrypt> instance("BLCPT01");
    return instance;
}

const QJCrypt& Bound() { return Instance().Bound(); }

}  // namespace

QJCrypt::QJCrypt(zq::abi::Handle library) : procs_(library, kOrdinals, "BLCPT01") {}

int32_t QJCrypt::Init(const std::string& appName) const
{
    return procs_.Ordinal<zq::abi::CryptInitProc>(28)(appName.c_str());
}

bool QJCrypt::ReadFile(const std::string& fileName, std::string& text) const
{
    char* buffer = nullptr;
    int32_t length = 0;
    // On failure the caller's text keeps its old content.
    if (!procs_.Ordinal<zq::abi::CryptReadFileProc>(29)(fileName.c_str(), &buffer, &length))
        return false;
    // The copy goes by the length the library reported, so NUL bytes inside the text survive.
    text = zq::TakeHostBuffer(buffer, length, procs_.Ordinal<zq::abi::CryptFreeBufferProc>(4));
    return true;
}

int32_t QJCrypt::WriteFile(const std::string& fileName, const std::string& text) const
{
    return procs_.Ordinal<zq::abi::CryptWriteFileProc>(30)(fileName.c_str(), text.data(),
                                                                    static_cast<int32_t>(text.size()));
}

int32_t CreateCryptLib(zq::abi::Handle library, const std::string& appName)
{
    // A repeated call keeps the procedures already bound, ignoring the new handle, but still runs
    // Init with the new name.
    if (!Instance().Get())
        Instance().Reset(std::make_unique<QJCrypt>(library));
    return Instance().Get()->Init(appName);
}

void ReleaseCryptLib() { Instance().Reset(); }

bool ReadEncryptFile(const std::string& fileName, std::string& text) { return Bound().ReadFile(fileName, text); }

bool LoadEncryptIniPlusFile(const std::string& fileName, QJIniPlus& table)
{
    // Cleared before the read, so a failed read leaves an empty table and not the previous rows.
    table.clear();
    std::string text;
    if (!ReadEncryptFile(fileName, text))
        return false;
    table.LoadFromText(text);
    return true;
}

int32_t SaveEncryptFile(const std::string& fileName, const std::string& text)
{
    return Bound().WriteFile(fileName, text);
}

namespace zq {
QJCrypt* Crypt() { return Instance().Get(); }
}  // namespace zq
