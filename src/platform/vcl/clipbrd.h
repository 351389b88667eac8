#pragma once

#include "platform/rtl/ansistring.h"
#include "platform/rtl/tpersistent.h"

// The clipboard object over the clipboard sink. Open and Close nest; reading and setting the
// text work inside or outside them.
class TClipboard : public TPersistent {
public:
    TClipboard() { Claim(Info()); }
    static const TClassInfo& Info();

    void Open() { ++openCount_; }
    void Close()
    {
        if (openCount_ > 0)
            --openCount_;
    }
    bool IsOpen() const { return openCount_ > 0; }
    AnsiString AsText() const;
    void SetAsText(const AnsiString& text);
    bool HasText() const { return !AsText().IsEmpty(); }
    void Clear() { SetAsText(AnsiString()); }

private:
    int openCount_ = 0;
};

// The process's one clipboard object.
TClipboard* Clipboard();
