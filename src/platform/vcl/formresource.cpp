#include "platform/vcl/formresource.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <typeinfo>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/tclassinfo.h"
#include "platform/rtl/tcollection.h"
#include "platform/rtl/tcomponent.h"
#include "platform/rtl/tstrings.h"
#include "platform/vcl/pictureresource.h"
#include "platform/vcl/tpicture.h"
#include "platform/vcl/tmenuitem.h"
#include "platform/vcl/twincontrol.h"

namespace zq {

struct Value {
    enum Kind { Integer, String, Ident, Set, List } kind = Integer;
    int64_t integer = 0;
    std::string text;                // a string, or an identifier
    std::vector<std::string> items;  // the names of a set, the strings of a list
};

struct Segment {
    std::string name;
    int index = -1;
};

struct Assignment {
    std::vector<Segment> path;
    std::string pathText;
    Value value;
    int line = 0;
};

struct Section {
    bool root = false;
    std::string name, className, parent;
    int line = 0;
    std::vector<Assignment> props;
};

struct ParsedResource {
    std::string className;
    std::vector<Section> sections;  // the first is the form's own
};

namespace {

std::vector<const TFormResource*>& Registry()
{
    static std::vector<const TFormResource*> registry;
    return registry;
}

[[noreturn]] void Fail(std::string_view path, int line, const std::string& message)
{
    throw EReadError(AnsiString(std::string(path) + ":" + std::to_string(line) + ": " + message));
}

bool IdentStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IdentChar(char c) { return IdentStart(c) || (c >= '0' && c <= '9'); }

bool IsIdentifier(std::string_view s)
{
    return !s.empty() && IdentStart(s[0]) && std::all_of(s.begin(), s.end(), IdentChar);
}

// A cursor over one line, with the place for its errors.
class LineReader {
public:
    LineReader(std::string_view path, int line, std::string_view text) : path_(path), line_(line), s_(text) {}

    [[noreturn]] void Error(const std::string& message) const { Fail(path_, line_, message); }
    void SkipBlanks()
    {
        while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\t'))
            ++at_;
    }
    bool AtEnd()
    {
        SkipBlanks();
        return at_ >= s_.size();
    }
    bool Take(char c)
    {
        SkipBlanks();
        if (at_ < s_.size() && s_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    bool PeekIdent()
    {
        SkipBlanks();
        return at_ < s_.size() && IdentStart(s_[at_]);
    }
    std::string Ident(const char* what)
    {
        SkipBlanks();
        if (at_ >= s_.size() || !IdentStart(s_[at_]))
            Error(std::string("expected ") + what);
        size_t b = at_;
        while (at_ < s_.size() && IdentChar(s_[at_]))
            ++at_;
        return std::string(s_.substr(b, at_ - b));
    }
    int64_t Integer()
    {
        SkipBlanks();
        bool negative = at_ < s_.size() && s_[at_] == '-';
        if (negative)
            ++at_;
        int base = 10;
        if (at_ < s_.size() && s_[at_] == '$') {
            base = 16;
            ++at_;
        }
        uint64_t magnitude = 0;
        auto r = std::from_chars(s_.data() + at_, s_.data() + s_.size(), magnitude, base);
        if (r.ec != std::errc() || magnitude > static_cast<uint64_t>(INT64_MAX))
            Error("bad number");
        at_ = static_cast<size_t>(r.ptr - s_.data());
        return negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
    }
    std::string String()
    {
        SkipBlanks();
        if (at_ >= s_.size() || s_[at_] != '"')
            Error("expected a string in double quotes");
        ++at_;
        std::string out;
        while (true) {
            if (at_ >= s_.size())
                Error("the string has no closing quote");
            char c = s_[at_++];
            if (c == '"')
                return out;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= s_.size())
                Error("the string has no closing quote");
            char e = s_[at_++];
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'x': {
                unsigned byte = 0;
                auto r = std::from_chars(s_.data() + at_, s_.data() + std::min(at_ + 2, s_.size()), byte, 16);
                if (r.ec != std::errc() || r.ptr != s_.data() + std::min(at_ + 2, s_.size()) || at_ + 2 > s_.size())
                    Error("\\x takes two hexadecimal digits");
                out += static_cast<char>(byte);
                at_ += 2;
                break;
            }
            default:
                Error(std::string("unknown escape \\") + e);
            }
        }
    }
    Value ReadValue()
    {
        SkipBlanks();
        Value v;
        if (at_ >= s_.size())
            Error("the value is missing");
        char c = s_[at_];
        if (c == '"') {
            v.kind = Value::String;
            v.text = String();
        } else if (c == '[') {
            ++at_;
            v.kind = Value::Set;
            if (!Take(']')) {
                do
                    v.items.push_back(Ident("a name in the set"));
                while (Take(','));
                if (!Take(']'))
                    Error("the set has no closing ]");
            }
        } else if (c == '(') {
            ++at_;
            v.kind = Value::List;
            if (!Take(')')) {
                do
                    v.items.push_back(String());
                while (Take(','));
                if (!Take(')'))
                    Error("the list has no closing )");
            }
        } else if (c == '-' || c == '$' || (c >= '0' && c <= '9')) {
            v.kind = Value::Integer;
            v.integer = Integer();
        } else if (IdentStart(c)) {
            v.kind = Value::Ident;
            v.text = Ident("a name");
        } else {
            Error("bad value");
        }
        if (!AtEnd())
            Error("unexpected text after the value");
        return v;
    }

private:
    std::string_view path_;
    int line_;
    std::string_view s_;
    size_t at_ = 0;
};

std::unique_ptr<ParsedResource> Parse(std::string_view path, std::string_view text)
{
    auto parsed = std::make_unique<ParsedResource>();
    int lineNo = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        start = end == std::string_view::npos ? text.size() + 1 : end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] == '#')
            continue;
        LineReader r(path, lineNo, line);
        if (first > 0) {
            if (parsed->sections.empty())
                r.Error("a property line before the form line");
            Assignment a;
            a.line = lineNo;
            do {
                Segment seg;
                seg.name = r.Ident("a property name");
                if (r.Take('[')) {
                    // Checked before narrowing: [4294967296] is no item 0.
                    const int64_t index = r.Integer();
                    if (index < 0 || index > INT32_MAX || !r.Take(']'))
                        r.Error("an index is a number in [ ]");
                    seg.index = static_cast<int>(index);
                }
                if (!a.pathText.empty())
                    a.pathText += '.';
                a.pathText += seg.name;
                if (seg.index >= 0)
                    a.pathText += "[" + std::to_string(seg.index) + "]";
                a.path.push_back(std::move(seg));
            } while (r.Take('.'));
            if (!r.Take('='))
                r.Error("expected = after " + a.pathText);
            a.value = r.ReadValue();
            parsed->sections.back().props.push_back(std::move(a));
            continue;
        }
        Section s;
        s.line = lineNo;
        if (parsed->sections.empty()) {
            if (r.Ident("the form line: form <class>") != "form")
                r.Error("the first line is the form line: form <class>");
            s.root = true;
            s.className = r.Ident("the form's class");
            parsed->className = s.className;
        } else {
            s.name = r.Ident("a component name");
            if (r.Take(':'))
                s.className = r.Ident("a class name");
            if (r.PeekIdent()) {
                if (r.Ident("in") != "in")
                    r.Error("expected \"in\" and the parent's name");
                s.parent = r.Ident("the parent's name");
            }
        }
        if (!r.AtEnd())
            r.Error("unexpected text");
        parsed->sections.push_back(std::move(s));
    }
    if (parsed->sections.empty())
        Fail(path, 1, "the resource has no form line");
    return parsed;
}

std::string QuotedName(std::string_view s) { return "\"" + std::string(s) + "\""; }

// What holds the menu items placed in a component: a menu item itself, or the item list that a
// menu publishes as Items.
const TPropInfo* ItemsProperty(const TClassInfo& cls)
{
    const TPropInfo* p = cls.FindProperty("Items");
    return p && p->kind == TPropKind::Object && p->objectClass->InheritsFrom(TMenuItem::Info()) ? p : nullptr;
}

bool HoldsMenuItems(const TClassInfo& cls) { return cls.InheritsFrom(TMenuItem::Info()) || ItemsProperty(cls); }

TMenuItem* MenuItemsOf(TComponent& holder)
{
    if (holder.Is<TMenuItem>())
        return static_cast<TMenuItem*>(&holder);
    const TPropInfo* p = ItemsProperty(holder.ClassInfo());
    return p ? static_cast<TMenuItem*>(p->getObj(holder)) : nullptr;
}

std::string CannotHoldItems(std::string_view parent) { return QuotedName(parent) + " cannot hold menu items"; }

// The resources being applied, outermost first: a component whose class would apply one of
// them again would be made inside itself without end.
std::vector<const TFormResource*>& Applying()
{
    static std::vector<const TFormResource*> applying;
    return applying;
}

bool Applies(const TClassInfo& cls, const std::vector<const TFormResource*>& resources)
{
    for (const TClassInfo* level : cls.ChainFromRoot())
        if (const TFormResource* r = FindResource(level->Name()))
            if (std::find(resources.begin(), resources.end(), r) != resources.end())
                return true;
    return false;
}

std::string MadeInsideItself(std::string_view className) { return std::string(className) + " cannot be made inside itself"; }

// The check's view of the same: whether making `cls` leads, through the resources its levels
// apply and the components they make, back to a resource on `path`. `done` holds resources
// already followed to their end.
bool LeadsBack(const TClassInfo& cls, std::vector<const TFormResource*>& path, std::vector<const TFormResource*>& done)
{
    for (const TClassInfo* level : cls.ChainFromRoot()) {
        const TFormResource* r = FindResource(level->Name());
        if (!r || std::find(done.begin(), done.end(), r) != done.end())
            continue;
        if (std::find(path.begin(), path.end(), r) != path.end())
            return true;
        const ParsedResource* parsed = nullptr;
        try {
            parsed = &r->Parsed();
        } catch (const Exception&) {
        }
        path.push_back(r);
        if (parsed)
            for (const Section& s : parsed->sections)
                if (const TClassInfo* c = s.className.empty() || s.root ? nullptr : FindClass(s.className))
                    if (LeadsBack(*c, path, done))
                        return true;
        path.pop_back();
        done.push_back(r);
    }
    return false;
}

bool SetValue(const TEnumNames& names, const Value& v, int64_t& bits, std::string& bad)
{
    bits = 0;
    for (const std::string& item : v.items) {
        int64_t e = 0;
        if (!names.Find(item, e) || e < 0 || e > 31) {
            bad = item;
            return false;
        }
        bits |= int64_t{1} << e;
    }
    return true;
}

// The error text for a value that does not fit the property, or empty when it fits. Ordinal
// results go to `ordinal`.
std::string CheckScalar(const TPropInfo& p, const Value& v, int64_t& ordinal)
{
    switch (p.kind) {
    case TPropKind::Bool:
        if (v.kind == Value::Ident && (SameName(v.text, "true") || SameName(v.text, "false"))) {
            ordinal = SameName(v.text, "true") ? 1 : 0;
            return {};
        }
        return std::string(p.name) + " takes true or false";
    case TPropKind::Ordinal:
        if (p.isSet) {
            std::string bad;
            if (v.kind != Value::Set)
                return std::string(p.name) + " takes a set such as [" + std::string(p.names->Entries().front().first) + "]";
            if (!SetValue(*p.names, v, ordinal, bad))
                return QuotedName(bad) + " is no element of " + std::string(p.name);
            return {};
        }
        if (v.kind == Value::Integer) {
            ordinal = v.integer;
            if (v.integer < p.least || v.integer > p.most)
                return QuotedName(std::to_string(v.integer)) + " is no value of " + std::string(p.name);
            return {};
        }
        if (v.kind == Value::Ident && p.names && p.names->Find(v.text, ordinal))
            return {};
        return QuotedName(v.kind == Value::Ident ? v.text : "") + " is no value of " + std::string(p.name);
    case TPropKind::Text:
        if (v.kind == Value::String)
            return {};
        return std::string(p.name) + " takes a text in double quotes";
    default:
        return {};
    }
}

struct Place {
    std::string_view path;
    int line = 0;
};

// The first line of the resource of a class, where an error about the class as a whole is told;
// the class's name when it has no resource.
Place PlaceOfClass(const TClassInfo& cls)
{
    if (const TFormResource* r = FindResource(cls.Name())) {
        try {
            return {r->Path(), r->Parsed().sections.front().line};
        } catch (const Exception&) {
        }
        return {r->Path(), 1};
    }
    return {cls.Name(), 0};
}

[[noreturn]] void Fail(const Place& at, const std::string& message)
{
    if (at.line == 0)
        throw EReadError(AnsiString(std::string(at.path) + ": " + message));
    Fail(at.path, at.line, message);
}

std::string FieldError(const TClassInfo& level, const TFieldInfo& field, const std::string& why)
{
    return "field " + std::string(field.name) + " of " + std::string(level.Name()) + ": " + why;
}

std::string NoComponentForField(const TClassInfo& level, const TFieldInfo& field)
{
    return FieldError(level, field, "no component " + QuotedName(field.name));
}

std::string FieldOfOtherClass(const TClassInfo& level, const TFieldInfo& field, std::string_view className)
{
    return FieldError(level, field,
                      QuotedName(field.name) + " is a " + std::string(className) + ", not a " + std::string(field.fieldClass->Name()));
}

// Sets each published field of every level of the root's class to the component of its name.
void BindFields(TComponent& root, const std::map<const TComponent*, Place>& madeAt)
{
    for (const TClassInfo* level : root.ClassInfo().ChainFromRoot())
        for (const TFieldInfo& field : level->OwnFields()) {
            TComponent* c = root.FindComponent(AnsiString(field.name));
            if (!c)
                Fail(PlaceOfClass(*level), NoComponentForField(*level, field));
            if (!c->InheritsFrom(*field.fieldClass)) {
                auto made = madeAt.find(c);
                Fail(made != madeAt.end() ? made->second : PlaceOfClass(*level), FieldOfOtherClass(*level, field, c->ClassName()));
            }
            field.set(root, c);
        }
}

// Puts one resource of the class chain into the root.
class Applier {
public:
    struct Fixup {
        TObject* target;
        const TPropInfo* prop;
        std::string name;
        std::string_view path;
        int line;
    };

    Applier(TComponent& root, std::vector<TComponent*>& created, std::vector<Fixup>& fixups)
        : root_(root), created_(created), fixups_(fixups)
    {
    }

    // Where each component of the load was made, for the errors of the fields bound after it.
    std::map<const TComponent*, Place> madeAt;

    void Apply(const TFormResource& resource)
    {
        path_ = resource.Path();
        read_.clear();
        const ParsedResource& parsed = resource.Parsed();
        Applying().push_back(&resource);
        struct Done {
            ~Done() { Applying().pop_back(); }
        } done;
        for (const Section& s : parsed.sections) {
            TComponent* target = s.root ? &root_ : SectionTarget(s);
            for (const Assignment& a : s.props)
                Assign(*target, a, s.root);
        }
    }

private:
    [[noreturn]] void Error(int line, const std::string& message) const { Fail(path_, line, message); }

    TComponent* SectionTarget(const Section& s)
    {
        TComponent* c = nullptr;
        if (s.className.empty()) {
            c = root_.FindComponent(AnsiString(s.name));
            if (!c)
                Error(s.line, "no component " + QuotedName(s.name) + " to change");
        } else {
            const TClassInfo* cls = FindClass(s.className);
            if (!cls)
                Error(s.line, "unknown class " + QuotedName(s.className));
            if (!cls->GetFactory())
                Error(s.line, s.className + " cannot be made from a resource");
            if (Applies(*cls, Applying()))
                Error(s.line, MadeInsideItself(s.className));
            if (root_.FindComponent(AnsiString(s.name)))
                Error(s.line, "A component named " + s.name + " already exists");
            try {
                c = cls->GetFactory()(&root_);
                c->SetName(AnsiString(s.name));
            } catch (const Exception& e) {
                if (c && c->Name().IsEmpty())
                    delete c;
                Error(s.line, e.Message().Std());
            }
            ResourceLoader::SetLoading(*c, true);
            created_.push_back(c);
            madeAt[c] = {path_, s.line};
        }
        if (c->Is<TMenuItem>() && !s.parent.empty()) {
            TComponent* parent = root_.FindComponent(AnsiString(s.parent));
            if (!parent)
                Error(s.line, "no component " + QuotedName(s.parent) + " to be the parent");
            TMenuItem* items = MenuItemsOf(*parent);
            if (!items)
                Error(s.line, CannotHoldItems(s.parent));
            for (const TMenuItem* up = items; up; up = up->Parent())
                if (up == c)
                    Error(s.line, "A menu item cannot hold itself or an item above it");
            items->Add(static_cast<TMenuItem*>(c));
        } else if (!s.parent.empty() || !s.className.empty()) {
            bool isControl = c->Is<TControl>();
            if (!isControl && !s.parent.empty())
                Error(s.line, std::string(c->ClassName()) + " is no control and has no parent");
            if (isControl) {
                TComponent* parent = s.parent.empty() ? &root_ : root_.FindComponent(AnsiString(s.parent));
                if (!parent)
                    Error(s.line, "no component " + QuotedName(s.parent) + " to be the parent");
                if (!parent->Is<TWinControl>())
                    Error(s.line, QuotedName(s.parent.empty() ? std::string(root_.ClassName()) : s.parent) + " cannot hold controls");
                try {
                    static_cast<TControl*>(c)->SetParent(static_cast<TWinControl*>(parent));
                } catch (const Exception& e) {
                    Error(s.line, e.Message().Std());
                }
            }
        }
        return c;
    }

    void Assign(TComponent& component, const Assignment& a, bool isRoot)
    {
        TObject* cur = &component;
        for (size_t i = 0; i + 1 < a.path.size(); ++i) {
            const Segment& seg = a.path[i];
            const TPropInfo* p = cur->ClassInfo().FindProperty(seg.name);
            if (!p)
                Error(a.line, std::string(cur->ClassName()) + " publishes no property " + QuotedName(seg.name));
            if (p->kind != TPropKind::Object)
                Error(a.line, seg.name + " is no object with properties");
            TObject* next = p->getObj(*cur);
            if (!next)
                Error(a.line, seg.name + " is empty");
            if (seg.index >= 0)
                next = Item(*next, seg, a.line);
            cur = next;
        }
        const Segment& last = a.path.back();
        if (last.index >= 0)
            Error(a.line, "an indexed item takes its values by dotted name: " + a.pathText + ".<property>");
        const TPropInfo* p = cur->ClassInfo().FindProperty(last.name);
        if (!p)
            Error(a.line, std::string(cur->ClassName()) + " publishes no property " + QuotedName(last.name));
        try {
            Set(*cur, *p, a, isRoot && cur == &component);
        } catch (const EReadError&) {
            throw;
        } catch (const Exception& e) {
            Error(a.line, a.pathText + ": " + e.Message().Std());
        }
    }

    TObject* Item(TObject& object, const Segment& seg, int line)
    {
        if (!object.Is<TCollection>())
            Error(line, seg.name + " is no collection and takes no index");
        auto& collection = static_cast<TCollection&>(object);
        // A resource stores a collection whole: the items it names replace those the control
        // was made with (or an inherited resource gave), they do not edit them.
        if (read_.insert(&collection).second)
            collection.Clear();
        if (seg.index < collection.Count())
            return collection.Items(seg.index);
        if (seg.index == collection.Count())
            return collection.Add();
        Error(line, seg.name + " has " + std::to_string(collection.Count()) + " items: the next is [" +
                        std::to_string(collection.Count()) + "]");
    }

    void Set(TObject& target, const TPropInfo& p, const Assignment& a, bool rootName)
    {
        const Value& v = a.value;
        if (p.kind == TPropKind::Object) {
            TObject* object = p.getObj(target);
            if (object && object->Is<TStrings>() && (v.kind == Value::List || v.kind == Value::String)) {
                auto& lines = static_cast<TStrings&>(*object);
                if (v.kind == Value::String) {
                    lines.SetText(AnsiString(v.text));
                    return;
                }
                lines.BeginUpdate();
                lines.Clear();
                for (const std::string& item : v.items)
                    lines.Add(AnsiString(item));
                lines.EndUpdate();
                return;
            }
            // A picture names the embedded picture file it shows.
            if (object && v.kind == Value::String && (object->Is<TGraphic>() || object->Is<TPicture>())) {
                if (object->Is<TPicture>())
                    static_cast<TPicture&>(*object).LoadFromResourceName(AnsiString(v.text));
                else
                    static_cast<TGraphic&>(*object).LoadFromResourceName(AnsiString(v.text));
                return;
            }
            if (p.setObj && v.kind == Value::Ident) {
                fixups_.push_back({&target, &p, v.text, path_, a.line});
                return;
            }
            Error(a.line, std::string(p.name) + " is an object: set its properties by dotted name");
        }
        if (p.kind == TPropKind::Event) {
            if (v.kind != Value::Ident)
                Error(a.line, std::string(p.name) + " takes the name of a handler");
            const THandlerInfo* h = root_.ClassInfo().FindHandler(v.text);
            if (!h)
                Error(a.line, std::string(root_.ClassName()) + " publishes no handler " + QuotedName(v.text));
            if (h->signature != p.signature)
                Error(a.line, "handler " + v.text + " does not fit " + std::string(p.name));
            p.setEvent(target, h->bind(root_));
            return;
        }
        if (!p.Writable())
            Error(a.line, "property " + std::string(p.name) + " of " + std::string(target.ClassName()) + " is read-only");
        int64_t ordinal = 0;
        std::string bad = CheckScalar(p, v, ordinal);
        if (!bad.empty())
            Error(a.line, bad);
        if (p.kind == TPropKind::Text) {
            AnsiString text(v.text);
            if (rootName && SameName(p.name, "Name"))
                text = UniqueRootName(text);
            p.setStr(target, text);
        } else {
            p.setOrd(target, ordinal);
        }
    }

    // A second form of a class under one owner gets "_1", "_2"... after the resource's name.
    AnsiString UniqueRootName(const AnsiString& name) const
    {
        TComponent* owner = root_.Owner();
        if (!owner)
            return name;
        AnsiString candidate = name;
        for (int n = 1; owner->FindComponent(candidate) && owner->FindComponent(candidate) != &root_; ++n)
            candidate = name + "_" + IntToStr(n);
        return candidate;
    }

    TComponent& root_;
    std::vector<TComponent*>& created_;
    std::vector<Fixup>& fixups_;
    std::string_view path_;
    // The collections this resource has begun to read.
    std::set<const TCollection*> read_;
};

}  // namespace

TFormResource::TFormResource(std::string_view path, std::string_view text) : path_(path), text_(text)
{
    Registry().push_back(this);
}

TFormResource::~TFormResource()
{
    auto& registry = Registry();
    registry.erase(std::remove(registry.begin(), registry.end(), this), registry.end());
}

const std::string& TFormResource::ClassName() const
{
    // Read from the form line alone, so that a resource with a later mistake is still found
    // for its class and fails when the class is made.
    if (!named_) {
        named_ = true;
        size_t start = 0;
        while (start < text_.size()) {
            size_t end = std::min(text_.find('\n', start), text_.size());
            std::string_view line = text_.substr(start, end - start);
            start = end + 1;
            size_t first = line.find_first_not_of(" \t\r");
            if (first == std::string_view::npos || line[first] == '#')
                continue;
            if (first == 0 && line.substr(0, 5) == "form ") {
                line.remove_prefix(5);
                size_t b = line.find_first_not_of(' ');
                size_t e = b == std::string_view::npos ? b : line.find_first_of(" \t\r", b);
                if (b != std::string_view::npos)
                    className_ = std::string(line.substr(b, e == std::string_view::npos ? e : e - b));
            }
            break;
        }
    }
    return className_;
}

const ParsedResource& TFormResource::Parsed() const
{
    if (!parsed_)
        parsed_ = Parse(path_, text_);
    return *parsed_;
}

const std::vector<const TFormResource*>& AllResources() { return Registry(); }

const TFormResource* FindResource(std::string_view className)
{
    // The last made wins, so that a test can put a resource of its own over a class's.
    const auto& registry = Registry();
    for (auto r = registry.rbegin(); r != registry.rend(); ++r)
        if ((*r)->ClassName() == className)
            return *r;
    return nullptr;
}

void ResourceLoader::SetLoading(TComponent& component, bool on) { component.SetComponentState(csLoading, on); }

void ResourceLoader::LoadForm(TComponent& root)
{
    std::vector<TComponent*> created;
    std::vector<Applier::Fixup> fixups;
    Applier applier(root, created, fixups);
    SetLoading(root, true);
    {
        // Also when a line fails: the half-made form is freed by its maker, not left loading.
        struct Done {
            std::vector<TComponent*>& created;
            TComponent& root;
            ~Done()
            {
                SetLoading(root, false);
                for (TComponent* c : created)
                    SetLoading(*c, false);
            }
        } done{created, root};
        for (const TClassInfo* level : root.ClassInfo().ChainFromRoot())
            if (const TFormResource* resource = FindResource(level->Name()))
                applier.Apply(*resource);
        // References are resolved when every component of every level exists.
        for (const Applier::Fixup& f : fixups) {
            TComponent* ref = nullptr;
            if (!SameName(f.name, "nil")) {
                ref = root.FindComponent(AnsiString(f.name));
                if (!ref)
                    Fail(f.path, f.line, "no component " + QuotedName(f.name));
                if (!ref->InheritsFrom(*f.prop->objectClass))
                    Fail(f.path, f.line, f.name + " is no " + std::string(f.prop->objectClass->Name()));
            }
            try {
                f.prop->setObj(*f.target, ref);
            } catch (const Exception& e) {
                Fail(f.path, f.line, std::string(f.prop->name) + ": " + e.Message().Std());
            }
        }
        BindFields(root, applier.madeAt);
    }
    if (root.Is<TWinControl>())
        static_cast<TWinControl&>(root).FixupTabList();
    for (TComponent* c : created)
        if (c->Is<TWinControl>())
            static_cast<TWinControl*>(c)->FixupTabList();
}

std::vector<std::string> VerifyResource(const TFormResource& resource)
{
    std::vector<std::string> errors;
    auto fail = [&](int line, const std::string& message) {
        errors.push_back(std::string(resource.Path()) + ":" + std::to_string(line) + ": " + message);
    };
    const ParsedResource* parsed = nullptr;
    try {
        parsed = &resource.Parsed();
    } catch (const Exception& e) {
        errors.push_back(e.Message().Std());
        return errors;
    }
    const TClassInfo* rootClass = FindClass(parsed->className);
    if (!rootClass) {
        fail(parsed->sections.front().line, "unknown class " + QuotedName(parsed->className));
        return errors;
    }
    // The components the levels below make, then this one's.
    std::map<std::string, const TClassInfo*, std::less<>> known;
    // The parent of each control by name (empty: the form), to find one put inside itself.
    std::map<std::string, std::string, std::less<>> parents;
    auto lower = [](const std::string& name) { return AnsiLowerCase(AnsiString(name)).Std(); };
    auto placed = [&](const Section& s) {
        // Bounded: a broken base resource may have left a loop among names no class made.
        size_t steps = parents.size() + 1;
        for (std::string p = lower(s.parent); !p.empty() && steps-- > 0;) {
            if (p == lower(s.name))
                return false;
            auto it = parents.find(p);
            if (it == parents.end())
                break;
            p = it->second;
        }
        parents[lower(s.name)] = lower(s.parent);
        return true;
    };
    auto note = [&](const ParsedResource& p) {
        for (const Section& s : p.sections) {
            if (!s.root && !s.className.empty())
                if (const TClassInfo* c = FindClass(s.className))
                    known[AnsiLowerCase(AnsiString(s.name)).Std()] = c;
            if (!s.root && (!s.className.empty() || !s.parent.empty()))
                placed(s);
        }
    };
    for (const TClassInfo* level : rootClass->ChainFromRoot())
        if (level != rootClass)
            if (const TFormResource* base = FindResource(level->Name()))
                try {
                    note(base->Parsed());
                } catch (const Exception&) {
                }
    auto lookup = [&](const std::string& name) -> const TClassInfo* {
        auto it = known.find(AnsiLowerCase(AnsiString(name)).Std());
        return it == known.end() ? nullptr : it->second;
    };
    std::vector<std::pair<const Assignment*, const TPropInfo*>> refs;
    std::vector<const TFormResource*> followed;
    // The line of each component this resource makes.
    std::map<std::string, int, std::less<>> madeAt;
    // A component renamed by its Name line is found by the new name from then on.
    auto rename = [&](const Assignment& a, std::string& self) {
        const std::string to = lower(a.value.text);
        if (to == self)
            return;
        if (!to.empty() && known.count(to)) {
            fail(a.line, "Name: A component named " + a.value.text + " already exists");
            return;
        }
        if (auto it = known.find(self); it != known.end()) {
            if (!to.empty())
                known[to] = it->second;
            known.erase(self);
        }
        if (auto it = parents.find(self); it != parents.end()) {
            if (!to.empty())
                parents[to] = it->second;
            parents.erase(self);
        }
        for (auto& [child, parent] : parents)
            if (parent == self)
                parent = to;
        self = to;
    };
    for (const Section& s : parsed->sections) {
        const TClassInfo* cls = rootClass;
        std::string self = lower(s.name);
        if (!s.root) {
            if (s.className.empty()) {
                cls = lookup(s.name);
                if (!cls) {
                    fail(s.line, "no component " + QuotedName(s.name) + " to change");
                    continue;
                }
            } else {
                cls = FindClass(s.className);
                if (!cls) {
                    fail(s.line, "unknown class " + QuotedName(s.className));
                    continue;
                }
                if (!cls->GetFactory())
                    fail(s.line, s.className + " cannot be made from a resource");
                else if (std::vector<const TFormResource*> path{&resource}; LeadsBack(*cls, path, followed))
                    fail(s.line, MadeInsideItself(s.className));
                if (lookup(s.name))
                    fail(s.line, "A component named " + s.name + " already exists");
                known[AnsiLowerCase(AnsiString(s.name)).Std()] = cls;
                madeAt[lower(s.name)] = s.line;
            }
            const TClassInfo* parent = s.parent.empty() ? nullptr : lookup(s.parent);
            if (!s.parent.empty() && cls->InheritsFrom(TMenuItem::Info())) {
                if (!parent)
                    fail(s.line, "no component " + QuotedName(s.parent) + " to be the parent");
                else if (!HoldsMenuItems(*parent))
                    fail(s.line, CannotHoldItems(s.parent));
                else if (lower(s.parent) == self)
                    fail(s.line, "A menu item cannot hold itself or an item above it");
            } else if (!s.parent.empty() && !cls->InheritsFrom(TControl::Info()))
                fail(s.line, std::string(cls->Name()) + " is no control and has no parent");
            else if (!s.parent.empty() && !parent)
                fail(s.line, "no component " + QuotedName(s.parent) + " to be the parent");
            else if (parent && !parent->InheritsFrom(TWinControl::Info()))
                fail(s.line, QuotedName(s.parent) + " cannot hold controls");
            else if ((!s.className.empty() || parent) && !placed(s))
                fail(s.line, "A control cannot have itself or a child as its parent");
        }
        for (const Assignment& a : s.props) {
            const TClassInfo* at = cls;
            const TPropInfo* p = nullptr;
            bool unknownItem = false;
            for (size_t i = 0; i < a.path.size() && at; ++i) {
                if (i + 1 == a.path.size() && a.path[i].index >= 0) {
                    fail(a.line, "an indexed item takes its values by dotted name: " + a.pathText + ".<property>");
                    p = nullptr;
                    break;
                }
                p = at->FindProperty(a.path[i].name);
                if (!p) {
                    fail(a.line, std::string(at->Name()) + " publishes no property " + QuotedName(a.path[i].name));
                    break;
                }
                if (i + 1 < a.path.size()) {
                    if (p->kind != TPropKind::Object) {
                        fail(a.line, a.path[i].name + " is no object with properties");
                        p = nullptr;
                        break;
                    }
                    // A reference is set only when every component exists: while the lines
                    // are read it is still empty.
                    if (p->setObj) {
                        fail(a.line, a.path[i].name + " is empty");
                        p = nullptr;
                        break;
                    }
                    if (a.path[i].index >= 0 && !p->objectClass->InheritsFrom(TCollection::Info())) {
                        fail(a.line, a.path[i].name + " is no collection and takes no index");
                        p = nullptr;
                        break;
                    }
                    // The class of a collection's items is known only to the live collection.
                    unknownItem = a.path[i].index >= 0;
                    at = unknownItem ? nullptr : p->objectClass;
                }
            }
            if (!p || unknownItem)
                continue;
            const Value& v = a.value;
            if (p->kind == TPropKind::Event) {
                const THandlerInfo* h = v.kind == Value::Ident ? rootClass->FindHandler(v.text) : nullptr;
                if (!h)
                    fail(a.line, std::string(rootClass->Name()) + " publishes no handler " + QuotedName(v.text));
                else if (h->signature != p->signature)
                    fail(a.line, "handler " + v.text + " does not fit " + std::string(p->name));
            } else if (p->kind == TPropKind::Object) {
                bool lines = p->objectClass->InheritsFrom(TStrings::Info()) && (v.kind == Value::List || v.kind == Value::String);
                bool picture = (p->objectClass->InheritsFrom(TGraphic::Info()) || p->objectClass->InheritsFrom(TPicture::Info())) &&
                               v.kind == Value::String;
                if (p->setObj && v.kind == Value::Ident)
                    refs.push_back({&a, p});
                else if (picture && !FindPictureResource(v.text))
                    fail(a.line, "no picture " + QuotedName(v.text));
                else if (!lines && !picture)
                    fail(a.line, std::string(p->name) + " is an object: set its properties by dotted name");
            } else if (!p->Writable()) {
                fail(a.line, "property " + std::string(p->name) + " of " + std::string(at->Name()) + " is read-only");
            } else {
                int64_t ordinal = 0;
                std::string bad = CheckScalar(*p, v, ordinal);
                if (!bad.empty())
                    fail(a.line, bad);
                else if (at->InheritsFrom(TComponent::Info()) && SameName(p->name, "Name") && !v.text.empty() &&
                         !IsIdentifier(v.text))
                    fail(a.line, "Name: '" + v.text + "' is not a valid component name");
                else if (!s.root && a.path.size() == 1 && SameName(p->name, "Name"))
                    rename(a, self);
            }
        }
    }
    for (const auto& [a, p] : refs) {
        if (SameName(a->value.text, "nil"))
            continue;
        const TClassInfo* c = lookup(a->value.text);
        if (!c)
            fail(a->line, "no component " + QuotedName(a->value.text));
        else if (!c->InheritsFrom(*p->objectClass))
            fail(a->line, a->value.text + " is no " + std::string(p->objectClass->Name()));
    }
    const int formLine = parsed->sections.front().line;
    for (const TClassInfo* level : rootClass->ChainFromRoot())
        for (const TFieldInfo& field : level->OwnFields()) {
            const TClassInfo* c = lookup(std::string(field.name));
            auto made = madeAt.find(lower(std::string(field.name)));
            if (!c)
                fail(formLine, NoComponentForField(*level, field));
            else if (!c->InheritsFrom(*field.fieldClass))
                fail(made != madeAt.end() ? made->second : formLine, FieldOfOtherClass(*level, field, c->Name()));
        }
    return errors;
}

}  // namespace zq
