/*
 * Builds a named form that carries one list control of the type given as template argument, so
 * that a driver can find both by name. The constructor makes the form, then the list on it, then
 * the columns in the order given, and a test works on through the public members. The form owns
 * the list, so the raw pointer is valid only as long as the form lives.
 */
#pragma once

// A form with one data list for the list tests: columns from captions, kinds and widths, records
// from key/value pairs, and the driver over it.

#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/qjtypes.h"
#include "platform/rtl/create.h"
#include "platform/vcl/tform.h"
#include "platform/vcl/tlistcolumn.h"

namespace zq::test {

using Lines = std::vector<std::string>;

struct FreeComponent {
    void operator()(TComponent* c) const { delete c; }
};
using FormPtr = std::unique_ptr<TForm, FreeComponent>;

struct ColumnLayout {
    const char* caption;
    int tag = 0;
    int width = 80;
};

inline QJProperty Record(std::initializer_list<std::pair<const char*, const char*>> fields)
{
    QJProperty record;
    for (const auto& [key, value] : fields)
        record.SetValue(key, value);
    return record;
}

inline std::string FileBytes(const std::string& path)
{
    // Binary mode keeps line ends as stored. A path that cannot be opened gives an empty string,
    // the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

template <class List>
struct ListForm {
    FormPtr form{Create<TForm>(nullptr)};
    List* list = nullptr;

    explicit ListForm(std::initializer_list<ColumnLayout> columns, int width = 400, int height = 200)
    {
        form->SetName("FormList");
        // The margin leaves room around the list at 10, 10: a list of 400 by 200 gets a form of
        // 440 by 260.
        form->SetBounds(100, 100, width + 40, height + 60);
        list = Create<List>(form.get());
        list->SetName("ListMain");
        list->SetParent(form.get());
        list->SetBounds(10, 10, width, height);
        for (const ColumnLayout& layout : columns) {
            TListColumn* column = list->Columns()->Add();
            column->SetCaption(layout.caption);
            column->SetTag(layout.tag);
            column->SetWidth(layout.width);
        }
    }
    // Column 0 of each row, in list order.
    Lines Captions() const
    {
        Lines out;
        for (int i = 0; i < list->Items()->Count(); ++i)
            out.push_back(list->Items()->Item(i)->Caption().Std());
        return out;
    }
};

}  // namespace zq::test
