#pragma once

#include "platform/rtl/ansistring.h"
#include "platform/rtl/events.h"
#include "platform/rtl/tpersistent.h"

// A list of texts, each with an object beside it. Derived lists keep the storage; the shared
// operations here work through the virtual accessors. Indexes are 0-based; an index outside the
// list raises EStringListError.
class TStrings : public TPersistent {
public:
    TStrings() { Claim(Info()); }
    static const TClassInfo& Info();

    virtual int Count() const = 0;
    virtual AnsiString Strings(int index) const = 0;
    virtual void SetStrings(int index, const AnsiString& text);
    virtual TObject* Objects(int index) const = 0;
    virtual void SetObjects(int index, TObject* object) = 0;
    AnsiString operator[](int index) const { return Strings(index); }

    virtual int Add(const AnsiString& text);
    virtual int AddObject(const AnsiString& text, TObject* object);
    virtual void Insert(int index, const AnsiString& text) = 0;
    void InsertObject(int index, const AnsiString& text, TObject* object);
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;
    virtual void Exchange(int a, int b);
    void Move(int from, int to);
    void AddStrings(const TStrings& other);
    void Assign(const TPersistent* source) override;

    // First index of the text, ignoring case; -1 when absent.
    virtual int IndexOf(const AnsiString& text) const;
    int IndexOfObject(const TObject* object) const;

    // "name=value" entries: the part before the first "=", the part after it.
    AnsiString Names(int index) const;
    AnsiString ValueFromIndex(int index) const;
    int IndexOfName(const AnsiString& name) const;
    AnsiString Values(const AnsiString& name) const;
    // An empty value removes the entry; an absent name is appended.
    void SetValues(const AnsiString& name, const AnsiString& value);

    // The lines, each ended by CR LF; setting splits at CR LF, CR or LF.
    AnsiString Text() const;
    virtual void SetText(const AnsiString& text);

    // Room for that many lines before the list grows again; a list that keeps no room ignores it.
    virtual void SetCapacity(int /*capacity*/) {}

    // Change notifications are held while updates nest and sent once at the end.
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return updateCount_; }

protected:
    virtual void SetUpdateState(bool /*updating*/) {}

private:
    int updateCount_ = 0;
};
