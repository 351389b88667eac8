#include "core/qjiniancestor.h"

#include <string>

#include "platform/win/atomicsave.h"
#include "platform/win/readfile.h"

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
    std::string buffer;
    if (!zq::ReadRegularFile(path, buffer))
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
