#include "platform/rtl/tstrings.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/sysutils.h"

const TClassInfo& TStrings::Info()
{
    static const TClassInfo info("TStrings", &TPersistent::Info());
    return info;
}

void TStrings::SetStrings(int index, const AnsiString& text)
{
    TObject* object = Objects(index);
    BeginUpdate();
    Delete(index);
    InsertObject(index, text, object);
    EndUpdate();
}

int TStrings::Add(const AnsiString& text)
{
    int index = Count();
    Insert(index, text);
    return index;
}

int TStrings::AddObject(const AnsiString& text, TObject* object)
{
    int index = Add(text);
    SetObjects(index, object);
    return index;
}

void TStrings::InsertObject(int index, const AnsiString& text, TObject* object)
{
    Insert(index, text);
    SetObjects(index, object);
}

void TStrings::Exchange(int a, int b)
{
    BeginUpdate();
    AnsiString textA = Strings(a);
    TObject* objectA = Objects(a);
    SetStrings(a, Strings(b));
    SetObjects(a, Objects(b));
    SetStrings(b, textA);
    SetObjects(b, objectA);
    EndUpdate();
}

void TStrings::Move(int from, int to)
{
    if (from == to)
        return;
    BeginUpdate();
    AnsiString text = Strings(from);
    TObject* object = Objects(from);
    Delete(from);
    InsertObject(to, text, object);
    EndUpdate();
}

void TStrings::AddStrings(const TStrings& other)
{
    BeginUpdate();
    for (int i = 0; i < other.Count(); ++i)
        AddObject(other.Strings(i), other.Objects(i));
    EndUpdate();
}

void TStrings::Assign(const TPersistent* source)
{
    if (auto* strings = dynamic_cast<const TStrings*>(source)) {
        if (strings == this)
            return;
        BeginUpdate();
        Clear();
        AddStrings(*strings);
        EndUpdate();
        return;
    }
    TPersistent::Assign(source);
}

int TStrings::IndexOf(const AnsiString& text) const
{
    for (int i = 0, n = Count(); i < n; ++i)
        if (AnsiSameText(Strings(i), text))
            return i;
    return -1;
}

int TStrings::IndexOfObject(const TObject* object) const
{
    for (int i = 0, n = Count(); i < n; ++i)
        if (Objects(i) == object)
            return i;
    return -1;
}

AnsiString TStrings::Names(int index) const
{
    AnsiString entry = Strings(index);
    int at = entry.Pos("=");
    return at > 0 ? entry.SubString(1, at - 1) : AnsiString();
}

AnsiString TStrings::ValueFromIndex(int index) const
{
    AnsiString entry = Strings(index);
    int at = entry.Pos("=");
    return at > 0 ? entry.SubString(at + 1, entry.Length()) : AnsiString();
}

int TStrings::IndexOfName(const AnsiString& name) const
{
    for (int i = 0, n = Count(); i < n; ++i) {
        AnsiString entry = Strings(i);
        int at = entry.Pos("=");
        if (at > 0 && AnsiSameText(entry.SubString(1, at - 1), name))
            return i;
    }
    return -1;
}

AnsiString TStrings::Values(const AnsiString& name) const
{
    int index = IndexOfName(name);
    return index >= 0 ? ValueFromIndex(index) : AnsiString();
}

void TStrings::SetValues(const AnsiString& name, const AnsiString& value)
{
    int index = IndexOfName(name);
    if (value.IsEmpty()) {
        if (index >= 0)
            Delete(index);
        return;
    }
    if (index < 0)
        Add(name + "=" + value);
    else
        SetStrings(index, name + "=" + value);
}

AnsiString TStrings::Text() const
{
    std::string out;
    for (int i = 0, n = Count(); i < n; ++i) {
        out += Strings(i).Std();
        out += "\r\n";
    }
    return AnsiString(std::move(out));
}

void TStrings::SetText(const AnsiString& text)
{
    BeginUpdate();
    Clear();
    std::string_view v = text.View();
    size_t start = 0;
    while (start < v.size()) {
        size_t end = v.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            Add(AnsiString(v.substr(start)));
            break;
        }
        Add(AnsiString(v.substr(start, end - start)));
        start = end + (v[end] == '\r' && end + 1 < v.size() && v[end + 1] == '\n' ? 2 : 1);
    }
    EndUpdate();
}

void TStrings::BeginUpdate()
{
    if (updateCount_++ == 0)
        SetUpdateState(true);
}

void TStrings::EndUpdate()
{
    if (updateCount_ > 0 && --updateCount_ == 0)
        SetUpdateState(false);
}
