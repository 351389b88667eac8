#pragma once

#include <memory>

#include "platform/rtl/events.h"
#include "platform/vcl/tgraphic.h"

// A picture of any of the known formats, chosen by the file's extension (.ico, .bmp, .jpg,
// .jpeg). An unknown extension, a missing file or bad data raises, and the picture keeps what
// it held.
class TPicture : public TPersistent {
public:
    TPicture() { Claim(Info()); }
    ~TPicture() override;
    static const TClassInfo& Info();

    TGraphic* Graphic() const { return graphic_.get(); }
    void SetGraphic(const TGraphic* graphic);
    int Width() const { return graphic_ ? graphic_->Width() : 0; }
    int Height() const { return graphic_ ? graphic_->Height() : 0; }
    void LoadFromFile(const AnsiString& fileName);
    // A picture embedded at build time, of the format its name's extension tells.
    void LoadFromResourceName(const AnsiString& name);
    void Assign(const TPersistent* source) override;

    TNotifyEvent OnChange;

private:
    void Changed();

    std::unique_ptr<TGraphic> graphic_;
};
