#include "host/qjcrypt.h"

#include "core/texception.h"
#include "platform/win/library.h"

#include <utility>

namespace {

// A plain pointer, not destroyed at exit: the module's teardown runs after the static
// destructors when the process ends with the module loaded, and it frees the library itself.
QJCrypt*& Instance()
{
    static constinit QJCrypt* instance = nullptr;
    return instance;
}

const QJCrypt& Bound()
{
    // Without the library nothing can be deciphered: as if its procedures were missing.
    if (!Instance())
        throw TException("BLCPT01");
    return *Instance();
}

}  // namespace

QJCrypt::QJCrypt(zq::abi::Handle library)
{
    for (int slot = 0; slot < kSlots; ++slot) {
        procs_[slot] = zq::ProcByOrdinal(library, kOrdinals[slot]);
        if (!procs_[slot])
            throw TException("BLCPT01");
    }
}

void* QJCrypt::Proc(int ordinal) const
{
    for (int slot = 0; slot < kSlots; ++slot)
        if (kOrdinals[slot] == ordinal)
            return procs_[slot];
    return nullptr;
}

int32_t QJCrypt::Init(const std::string& appName) const
{
    return reinterpret_cast<zq::abi::CryptInitProc>(Proc(28))(appName.c_str());
}

bool QJCrypt::ReadFile(const std::string& fileName, std::string& text) const
{
    char* buffer = nullptr;
    int32_t length = 0;
    if (!reinterpret_cast<zq::abi::CryptReadFileProc>(Proc(29))(fileName.c_str(), &buffer, &length))
        return false;
    text.assign(buffer ? buffer : "", buffer && length > 0 ? static_cast<size_t>(length) : 0);
    if (buffer)
        reinterpret_cast<zq::abi::CryptFreeBufferProc>(Proc(4))(buffer);
    return true;
}

int32_t QJCrypt::WriteFile(const std::string& fileName, const std::string& text) const
{
    return reinterpret_cast<zq::abi::CryptWriteFileProc>(Proc(30))(fileName.c_str(), text.data(),
                                                                    static_cast<int32_t>(text.size()));
}

int32_t CreateCryptLib(zq::abi::Handle library, const std::string& appName)
{
    if (!Instance())
        Instance() = new QJCrypt(library);
    return Instance()->Init(appName);
}

void ReleaseCryptLib() { delete std::exchange(Instance(), nullptr); }

bool ReadEncryptFile(const std::string& fileName, std::string& text) { return Bound().ReadFile(fileName, text); }

bool LoadEncryptIniPlusFile(const std::string& fileName, QJIniPlus& table)
{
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
QJCrypt* Crypt() { return Instance(); }
}  // namespace zq
