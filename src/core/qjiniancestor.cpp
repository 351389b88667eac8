#include "core/qjiniancestor.h"

#include <cstdio>
#include <string>

#include "platform/win/atomicsave.h"

template <class T>
void QJIniAncestor<T>::EraseSection(const std::string& name)
{
    auto it = this->find(name);
    if (it != this->end())
        this->erase(it);
}

template <class T>
bool QJIniAncestor<T>::LoadFromFile(const std::string& path)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    long length = -1;
    if (std::fseek(f, 0, SEEK_END) == 0)
        length = std::ftell(f);
    if (length < 0 || std::fseek(f, 0, SEEK_SET) != 0) {
        std::fclose(f);
        return false;
    }
    std::string buffer(static_cast<std::size_t>(length), '\0');
    std::size_t got = std::fread(buffer.data(), 1, buffer.size(), f);
    std::fclose(f);
    if (got < buffer.size())
        return false;
    // The text ends at its first zero byte.
    std::size_t zero = buffer.find('\0');
    if (zero != std::string::npos)
        buffer.resize(zero);
    LoadFromText(buffer);
    return true;
}

template <class T>
bool QJIniAncestor<T>::SaveToFile(const std::string& path, bool flag)
{
    (void)flag; // "w+b" and "wb" both create or empty the file and write bytes unchanged
    return zq::SaveFileAtomically(path, SaveToText(), 0666) == zq::TSaveFailure::None;
}

template class QJMap<QJString, QJPropertyVector>;
template class QJIniAncestor<QJPropertyVector>;
template class QJMap<QJString, QJProperty>;
template class QJIniAncestor<QJProperty>;
