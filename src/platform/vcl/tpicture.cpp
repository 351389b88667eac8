#include "platform/vcl/tpicture.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/ticon.h"

const TClassInfo& TPicture::Info()
{
    static const TClassInfo info("TPicture", &TPersistent::Info());
    return info;
}

TPicture::~TPicture() = default;

namespace {

std::unique_ptr<TGraphic> GraphicFor(const AnsiString& fileName)
{
    int dot = fileName.LastDelimiter(".\\/");
    AnsiString ext = dot > 0 && fileName[dot] == '.' ? AnsiLowerCase(fileName.SubString(dot, fileName.Length())) : AnsiString();
    if (ext == ".ico")
        return std::make_unique<TIcon>();
    if (ext == ".bmp")
        return std::make_unique<TBitmap>();
    if (ext == ".jpg" || ext == ".jpeg")
        return std::make_unique<TJPEGImage>();
    throw EInvalidGraphic("Unknown picture file extension (" + ext + ")");
}

std::unique_ptr<TGraphic> SameKind(const TGraphic& graphic)
{
    if (graphic.Is<TIcon>())
        return std::make_unique<TIcon>();
    if (graphic.Is<TJPEGImage>())
        return std::make_unique<TJPEGImage>();
    return std::make_unique<TBitmap>();
}

}  // namespace

void TPicture::LoadFromFile(const AnsiString& fileName)
{
    std::unique_ptr<TGraphic> graphic = GraphicFor(fileName);
    graphic->LoadFromFile(fileName);
    graphic_ = std::move(graphic);
    Changed();
}

void TPicture::LoadFromResourceName(const AnsiString& name)
{
    std::unique_ptr<TGraphic> graphic = GraphicFor(name);
    graphic->LoadFromResourceName(name);
    graphic_ = std::move(graphic);
    Changed();
}

void TPicture::SetGraphic(const TGraphic* graphic)
{
    if (!graphic) {
        graphic_.reset();
        Changed();
        return;
    }
    std::unique_ptr<TGraphic> copy = SameKind(*graphic);
    copy->Assign(graphic);
    graphic_ = std::move(copy);
    Changed();
}

void TPicture::Assign(const TPersistent* source)
{
    if (!source) {
        SetGraphic(nullptr);
        return;
    }
    if (auto* picture = dynamic_cast<const TPicture*>(source)) {
        SetGraphic(picture->Graphic());
        return;
    }
    if (auto* graphic = dynamic_cast<const TGraphic*>(source)) {
        SetGraphic(graphic);
        return;
    }
    TPersistent::Assign(source);
}

void TPicture::Changed()
{
    if (OnChange)
        OnChange(this);
}
