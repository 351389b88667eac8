#pragma once

#include <map>
#include <string>

#include "core/qjtypes.h"
#include "platform/vcl/tcustomlistbox.h"

// A list box whose texts can each carry a record: entries of the same text share one.
class TCustomQJListBox : public TCustomListBox {
public:
    explicit TCustomQJListBox(TComponent* owner);
    static const TClassInfo& Info();

    void Add(const std::string& text);
    // Keeps a copy of the record under the text, in place of one kept before.
    void Add(const std::string& text, const QJProperty& record);
    // The chosen entry; raises the list's index error when none is chosen.
    AnsiString GetSelected() const;
    // The chosen entry's record (empty when it has none); raises as above.
    void GetSelected(QJProperty& record) const;
    // Both append, in list order.
    void GetList(QJStringVector& texts) const;
    void GetData(QJPropertyVector& records) const;
    // Any entry chosen, of a multi-select list too.
    bool IsEverSelected() const;

private:
    QJProperty RecordOf(const AnsiString& text) const;

    std::map<std::string, QJProperty> records_;
};
