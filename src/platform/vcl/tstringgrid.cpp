#include "platform/vcl/tstringgrid.h"

#include <algorithm>

#include "platform/rtl/exceptions.h"
#include "platform/vcl/inputmessages.h"
#include "platform/vcl/messageloop.h"
#include "platform/win/codepage.h"
#include "platform/win/commctrl.h"
#include "platform/win/keys.h"

namespace {

constexpr int kLine = 1;

// The start of the character that ends before the caret.
int PreviousCharStart(const std::string& text, int caret)
{
    int last = 0;
    for (int i = 0; i < caret; i += IsDBCSLeadByte(static_cast<BYTE>(text[static_cast<size_t>(i)])) && i + 1 < caret ? 2 : 1)
        last = i;
    return last;
}

int NextCharEnd(const std::string& text, int caret)
{
    if (caret >= static_cast<int>(text.size()))
        return caret;
    return caret + (IsDBCSLeadByte(static_cast<BYTE>(text[static_cast<size_t>(caret)])) && caret + 1 < static_cast<int>(text.size()) ? 2 : 1);
}

// One mask character for each character of the text, a double-byte one included.
AnsiString Masked(const std::string& text, char mask)
{
    std::string out;
    for (size_t i = 0; i < text.size(); i += IsDBCSLeadByte(static_cast<BYTE>(text[i])) && i + 1 < text.size() ? 2 : 1)
        out += mask;
    return AnsiString(out);
}

}  // namespace

AnsiString TInplaceEdit::ShownText() const { return passwordChar_ ? Masked(text_.Std(), passwordChar_) : text_; }

const zq::TEnumNames& zq::EnumNamesOf<TGridOption>::Get()
{
    static const TEnumNames names{{"goFixedVertLine", goFixedVertLine}, {"goFixedHorzLine", goFixedHorzLine},
                                  {"goVertLine", goVertLine}, {"goHorzLine", goHorzLine},
                                  {"goRangeSelect", goRangeSelect}, {"goDrawFocusSelected", goDrawFocusSelected},
                                  {"goRowSizing", goRowSizing}, {"goColSizing", goColSizing},
                                  {"goRowMoving", goRowMoving}, {"goColMoving", goColMoving},
                                  {"goEditing", goEditing}, {"goTabs", goTabs}, {"goRowSelect", goRowSelect},
                                  {"goAlwaysShowEditor", goAlwaysShowEditor}, {"goThumbTracking", goThumbTracking}};
    return names;
}

const TClassInfo& TStringGrid::Info()
{
    static const auto info = TClassInfo::Make<TStringGrid>("TStringGrid", TWinControl::Info(), [](TPublisher& p) {
        TControl::Publish(p, {"Align", "Anchors", "Color", "Constraints", "Enabled", "Font", "ImeName", "ParentColor",
                              "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop",
                              "Visible", "OnClick", "OnContextPopup", "OnDblClick", "OnEnter", "OnExit", "OnKeyDown",
                              "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
        p.RegisterProperty<TStringGrid>("BorderStyle", &TStringGrid::BorderStyle, &TStringGrid::SetBorderStyle);
        p.RegisterProperty<TStringGrid>("ColCount", &TStringGrid::ColCount, &TStringGrid::SetColCount);
        p.RegisterProperty<TStringGrid>("DefaultColWidth", &TStringGrid::DefaultColWidth, &TStringGrid::SetDefaultColWidth);
        p.RegisterProperty<TStringGrid>("DefaultDrawing", &TStringGrid::DefaultDrawing, &TStringGrid::SetDefaultDrawing);
        p.RegisterProperty<TStringGrid>("DefaultRowHeight", &TStringGrid::DefaultRowHeight,
                                        &TStringGrid::SetDefaultRowHeight);
        p.RegisterProperty<TStringGrid>("FixedColor", &TStringGrid::FixedColor, &TStringGrid::SetFixedColor);
        p.RegisterProperty<TStringGrid>("FixedCols", &TStringGrid::FixedCols, &TStringGrid::SetFixedCols);
        p.RegisterProperty<TStringGrid>("FixedRows", &TStringGrid::FixedRows, &TStringGrid::SetFixedRows);
        p.RegisterProperty<TStringGrid>("Options", &TStringGrid::Options, &TStringGrid::SetOptions);
        p.RegisterProperty<TStringGrid>("RowCount", &TStringGrid::RowCount, &TStringGrid::SetRowCount);
        p.RegisterEvent("OnDrawCell", &TStringGrid::OnDrawCell);
        p.RegisterEvent("OnSelectCell", &TStringGrid::OnSelectCell);
        p.RegisterEvent("OnSetEditText", &TStringGrid::OnSetEditText);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TStringGrid> registered;
}  // namespace

TStringGrid::TStringGrid(TComponent* owner) : TWinControl(owner)
{
    Claim(Info());
    SetBounds(0, 0, 320, 120);
    SetTabStop(true);
    SetParentColor(false);
    SetColor(clWindow);
    ResizeCells(colCount_, rowCount_);
}

void TStringGrid::ResizeCells(int cols, int rows)
{
    colCount_ = cols;
    rowCount_ = rows;
    cells_.resize(static_cast<size_t>(rows));
    for (auto& row : cells_)
        row.resize(static_cast<size_t>(cols));
    colWidths_.resize(static_cast<size_t>(cols), defaultColWidth_);
    rowHeights_.resize(static_cast<size_t>(rows), defaultRowHeight_);
    col_ = std::clamp(col_, std::min(fixedCols_, cols - 1), std::max(0, cols - 1));
    row_ = std::clamp(row_, std::min(fixedRows_, rows - 1), std::max(0, rows - 1));
    anchorCol_ = std::clamp(anchorCol_, std::min(fixedCols_, cols - 1), std::max(0, cols - 1));
    anchorRow_ = std::clamp(anchorRow_, std::min(fixedRows_, rows - 1), std::max(0, rows - 1));
    topRow_ = std::clamp(topRow_, fixedRows_, std::max(fixedRows_, rows - 1));
    leftCol_ = std::clamp(leftCol_, fixedCols_, std::max(fixedCols_, cols - 1));
    if (editing_)
        editor_.text_ = Cells(col_, row_);
    Invalidate();
}

void TStringGrid::SetColCount(int count)
{
    count = std::max(1, count);
    if (count <= fixedCols_)
        fixedCols_ = count - 1;
    ResizeCells(count, rowCount_);
}

void TStringGrid::SetRowCount(int count)
{
    count = std::max(1, count);
    if (count <= fixedRows_)
        fixedRows_ = count - 1;
    ResizeCells(colCount_, count);
}

void TStringGrid::SetFixedCols(int count)
{
    if (count < 0 || count >= colCount_)
        throw EInvalidOperation("Fixed column count must be less than column count");
    fixedCols_ = count;
    ResizeCells(colCount_, rowCount_);
}

void TStringGrid::SetFixedRows(int count)
{
    if (count < 0 || count >= rowCount_)
        throw EInvalidOperation("Fixed row count must be less than row count");
    fixedRows_ = count;
    ResizeCells(colCount_, rowCount_);
}

void TStringGrid::SetDefaultColWidth(int width)
{
    defaultColWidth_ = width;
    std::fill(colWidths_.begin(), colWidths_.end(), width);
    Invalidate();
}

void TStringGrid::SetDefaultRowHeight(int height)
{
    defaultRowHeight_ = height;
    std::fill(rowHeights_.begin(), rowHeights_.end(), height);
    Invalidate();
}

int TStringGrid::ColWidths(int col) const
{
    if (col < 0 || col >= colCount_)
        zq::RaiseListIndex(col);
    return colWidths_[static_cast<size_t>(col)];
}

void TStringGrid::SetColWidths(int col, int width)
{
    if (col < 0 || col >= colCount_)
        zq::RaiseListIndex(col);
    colWidths_[static_cast<size_t>(col)] = width;
    Invalidate();
}

int TStringGrid::RowHeights(int row) const
{
    if (row < 0 || row >= rowCount_)
        zq::RaiseListIndex(row);
    return rowHeights_[static_cast<size_t>(row)];
}

void TStringGrid::SetRowHeights(int row, int height)
{
    if (row < 0 || row >= rowCount_)
        zq::RaiseListIndex(row);
    rowHeights_[static_cast<size_t>(row)] = height;
    Invalidate();
}

void TStringGrid::SetOptions(TGridOptions options)
{
    options_ = options;
    if (!options_.Contains(goEditing))
        editing_ = false;
    else if (options_.Contains(goAlwaysShowEditor) && Focused())
        ShowEditor();
    Invalidate();
}

void TStringGrid::SetFixedColor(TColor color)
{
    fixedColor_ = color;
    Invalidate();
}

std::vector<AnsiString>& TStringGrid::RowCells(int row) { return cells_[static_cast<size_t>(row)]; }

AnsiString TStringGrid::Cells(int col, int row) const
{
    if (col < 0 || col >= colCount_)
        zq::RaiseListIndex(col);
    if (row < 0 || row >= rowCount_)
        zq::RaiseListIndex(row);
    return cells_[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

void TStringGrid::SetCells(int col, int row, const AnsiString& text)
{
    Cells(col, row);
    RowCells(row)[static_cast<size_t>(col)] = text;
    if (editing_ && col == col_ && row == row_) {
        editor_.text_ = text;
        editor_.selStart_ = 0;
        editor_.selLength_ = static_cast<int>(text.Std().size());
    }
    Invalidate();
}

int TStringGrid::VisibleRowCount() const
{
    int height = ClientHeight();
    for (int r = 0; r < fixedRows_; ++r)
        height -= rowHeights_[static_cast<size_t>(r)] + kLine;
    int count = 0;
    for (int r = topRow_; r < rowCount_ && height >= rowHeights_[static_cast<size_t>(r)]; ++r, ++count)
        height -= rowHeights_[static_cast<size_t>(r)] + kLine;
    return count;
}

int TStringGrid::VisibleColCount() const
{
    int width = ClientWidth();
    for (int c = 0; c < fixedCols_; ++c)
        width -= colWidths_[static_cast<size_t>(c)] + kLine;
    int count = 0;
    for (int c = leftCol_; c < colCount_ && width >= colWidths_[static_cast<size_t>(c)]; ++c, ++count)
        width -= colWidths_[static_cast<size_t>(c)] + kLine;
    return count;
}

void TStringGrid::SetTopRow(int row)
{
    topRow_ = std::clamp(row, fixedRows_, std::max(fixedRows_, rowCount_ - 1));
    Invalidate();
}

void TStringGrid::SetLeftCol(int col)
{
    leftCol_ = std::clamp(col, fixedCols_, std::max(fixedCols_, colCount_ - 1));
    Invalidate();
}

zq::ScrollRange TStringGrid::Range(int bar) const
{
    if (bar == SB_HORZ)
        return {fixedCols_, std::max(fixedCols_, colCount_ - 1), std::max(1, VisibleColCount()), leftCol_};
    return {fixedRows_, std::max(fixedRows_, rowCount_ - 1), std::max(1, VisibleRowCount()), topRow_};
}

TRect TStringGrid::CellRect(int col, int row) const
{
    if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_ || (col >= fixedCols_ && col < leftCol_) ||
        (row >= fixedRows_ && row < topRow_))
        return {};
    int x = 0;
    for (int c = 0; c < col; ++c)
        if (c < fixedCols_ || c >= leftCol_)
            x += colWidths_[static_cast<size_t>(c)] + kLine;
    int y = 0;
    for (int r = 0; r < row; ++r)
        if (r < fixedRows_ || r >= topRow_)
            y += rowHeights_[static_cast<size_t>(r)] + kLine;
    return {x, y, x + colWidths_[static_cast<size_t>(col)], y + rowHeights_[static_cast<size_t>(row)]};
}

bool TStringGrid::MouseToCell(int x, int y, int& col, int& row) const
{
    for (int r = 0; r < rowCount_; ++r)
        for (int c = 0; c < colCount_; ++c) {
            TRect rect = CellRect(c, r);
            if (rect.Width() > 0 && x >= rect.Left && x < rect.Right + kLine && y >= rect.Top && y < rect.Bottom + kLine) {
                col = c;
                row = r;
                return true;
            }
        }
    return false;
}

std::optional<TPoint> TStringGrid::CellPoint(int col, int row) const
{
    TRect rect = CellRect(col, row);
    if (rect.Width() <= 0 || rect.Bottom > ClientHeight() || rect.Right > ClientWidth())
        return std::nullopt;
    return TPoint{rect.Left + rect.Width() / 2, rect.Top + rect.Height() / 2};
}

bool TStringGrid::SelectCell(int col, int row)
{
    bool canSelect = true;
    if (OnSelectCell)
        OnSelectCell(this, col, row, canSelect);
    return canSelect;
}

bool TStringGrid::CanSelectRange() const
{
    // An edited grid selects one cell: the block would take no typing.
    return options_.Contains(goRangeSelect) && !options_.Contains(goEditing);
}

TGridRect TStringGrid::Selection() const
{
    TGridRect r{std::min(anchorCol_, col_), std::min(anchorRow_, row_), std::max(anchorCol_, col_),
                std::max(anchorRow_, row_)};
    if (options_.Contains(goRowSelect)) {
        r.Left = fixedCols_;
        r.Right = colCount_ - 1;
    }
    return r;
}

void TStringGrid::SetSelection(const TGridRect& rect)
{
    if (rect.Left < fixedCols_ || rect.Top < fixedRows_ || rect.Right >= colCount_ || rect.Bottom >= rowCount_ ||
        rect.Left > rect.Right || rect.Top > rect.Bottom)
        throw EInvalidOperation("Grid index out of range");
    int col = col_, row = row_;
    MoveCurrent(rect.Right, rect.Bottom);
    if (col_ == rect.Right && row_ == rect.Bottom && CanSelectRange()) {
        anchorCol_ = rect.Left;
        anchorRow_ = rect.Top;
    } else if (col_ == col && row_ == row) {
        return;
    }
    Invalidate();
}

void TStringGrid::MoveCurrent(int col, int row, bool extend)
{
    if (col < fixedCols_ || row < fixedRows_ || col >= colCount_ || row >= rowCount_)
        throw EInvalidOperation("Grid index out of range");
    bool keepAnchor = extend && CanSelectRange();
    if (col == col_ && row == row_) {
        if (!keepAnchor && (anchorCol_ != col_ || anchorRow_ != row_)) {
            anchorCol_ = col_;
            anchorRow_ = row_;
            Invalidate();
        }
        return;
    }
    if (!SelectCell(col, row))
        return;
    col_ = col;
    row_ = row;
    if (!keepAnchor) {
        anchorCol_ = col;
        anchorRow_ = row;
    }
    if (row_ < topRow_)
        topRow_ = row_;
    while (row_ >= topRow_ + std::max(1, VisibleRowCount()) && topRow_ < row_)
        ++topRow_;
    if (col_ < leftCol_)
        leftCol_ = col_;
    while (col_ >= leftCol_ + std::max(1, VisibleColCount()) && leftCol_ < col_)
        ++leftCol_;
    if (editing_) {
        if (options_.Contains(goAlwaysShowEditor))
            ShowEditor();
        else
            editing_ = false;
    }
    Invalidate();
}

void TStringGrid::ShowEditor()
{
    if (!options_.Contains(goEditing))
        return;
    editing_ = true;
    editor_.text_ = Cells(col_, row_);
    editor_.passwordChar_ = CellPasswordChar(col_, row_);
    editor_.selStart_ = 0;
    editor_.selLength_ = static_cast<int>(editor_.text_.Std().size());
    Invalidate();
}

void TStringGrid::SetEditorMode(bool on)
{
    if (on)
        ShowEditor();
    else
        editing_ = false;
}

void TStringGrid::EditChanged()
{
    RowCells(row_)[static_cast<size_t>(col_)] = editor_.text_;
    if (OnSetEditText)
        OnSetEditText(this, col_, row_, editor_.text_);
    Invalidate();
}

bool TStringGrid::WantsKey(WORD key) const
{
    switch (key) {
    case VK_UP: case VK_DOWN: case VK_LEFT: case VK_RIGHT: case VK_HOME: case VK_END: case VK_F2: case VK_DELETE:
        return true;
    case VK_TAB:
        return options_.Contains(goTabs);
    default:
        return false;
    }
}

void TStringGrid::HandleKey(WORD& key, TShiftState shift)
{
    std::string text = editor_.text_.Std();
    int caret = editor_.selStart_;
    bool extend = shift.Contains(ssShift);
    switch (key) {
    case VK_UP:
        if (row_ > fixedRows_)
            MoveCurrent(col_, row_ - 1, extend);
        break;
    case VK_DOWN:
        if (row_ + 1 < rowCount_)
            MoveCurrent(col_, row_ + 1, extend);
        break;
    case VK_LEFT:
        if (editing_ && (caret > 0 || editor_.selLength_ > 0)) {
            editor_.selStart_ = editor_.selLength_ > 0 ? caret : PreviousCharStart(text, caret);
            editor_.selLength_ = 0;
        } else if (col_ > fixedCols_) {
            MoveCurrent(col_ - 1, row_, extend);
        }
        break;
    case VK_RIGHT:
        if (editing_ && caret + editor_.selLength_ < static_cast<int>(text.size())) {
            editor_.selStart_ = editor_.selLength_ > 0 ? caret + editor_.selLength_ : NextCharEnd(text, caret);
            editor_.selLength_ = 0;
        } else if (col_ + 1 < colCount_) {
            MoveCurrent(col_ + 1, row_, extend);
        }
        break;
    case VK_HOME:
        if (!editing_)
            MoveCurrent(fixedCols_, row_);
        break;
    case VK_END:
        if (!editing_)
            MoveCurrent(colCount_ - 1, row_);
        break;
    case VK_TAB:
        if (shift.Contains(ssShift)) {
            if (col_ > fixedCols_)
                MoveCurrent(col_ - 1, row_);
            else if (row_ > fixedRows_)
                MoveCurrent(colCount_ - 1, row_ - 1);
        } else if (col_ + 1 < colCount_) {
            MoveCurrent(col_ + 1, row_);
        } else if (row_ + 1 < rowCount_) {
            MoveCurrent(fixedCols_, row_ + 1);
        }
        break;
    case VK_F2:
        ShowEditor();
        editor_.selStart_ = static_cast<int>(editor_.text_.Std().size());
        editor_.selLength_ = 0;
        break;
    case VK_DELETE:
        if (!editing_)
            return;
        if (editor_.selLength_ == 0)
            editor_.selLength_ = NextCharEnd(text, caret) - caret;
        text.erase(static_cast<size_t>(caret), static_cast<size_t>(editor_.selLength_));
        editor_.text_ = AnsiString(text);
        editor_.selLength_ = 0;
        EditChanged();
        break;
    default:
        return;
    }
    key = 0;
}

void TStringGrid::HandleChar(char key)
{
    if (!options_.Contains(goEditing) || key == '\r' || key == '\t' || key == '\x1b')
        return;
    if (!editing_)
        ShowEditor();
    if (pendingLead_ && static_cast<unsigned char>(key) < 0x20)
        pendingLead_ = 0;
    std::string text = editor_.text_.Std();
    int start = editor_.selStart_;
    int length = editor_.selLength_;
    if (key == '\b') {
        if (length == 0 && start > 0) {
            int from = PreviousCharStart(text, start);
            length = start - from;
            start = from;
        }
        text.erase(static_cast<size_t>(start), static_cast<size_t>(length));
    } else if (static_cast<unsigned char>(key) >= 0x20) {
        if (!pendingLead_ && IsDBCSLeadByte(static_cast<BYTE>(key))) {
            pendingLead_ = key;
            return;
        }
        std::string typed = pendingLead_ ? std::string{pendingLead_, key} : std::string(1, key);
        pendingLead_ = 0;
        auto at = static_cast<size_t>(std::clamp(start, 0, static_cast<int>(text.size())));
        auto end = std::min(text.size(), at + static_cast<size_t>(std::max(0, length)));
        text = text.substr(0, at) + typed + text.substr(end);
        start = static_cast<int>(at + typed.size());
    } else {
        return;
    }
    editor_.text_ = AnsiString(text);
    editor_.selStart_ = start;
    editor_.selLength_ = 0;
    EditChanged();
}

int TStringGrid::BorderAt(int x, int y) const
{
    if (fixedRows_ == 0 || y < 0 || y >= CellRect(0, fixedRows_ - 1).Bottom)
        return -1;
    for (int c = 0; c < colCount_; ++c) {
        TRect rect = CellRect(c, 0);
        if (rect.Width() > 0 && x >= rect.Right - 2 && x <= rect.Right + 2)
            return c;
    }
    return -1;
}

void TStringGrid::WndProc(TMessage& message)
{
    TPoint point = PointFromLParam(message.LParam);
    if (sizingCol_ >= 0 && (message.Msg == WM_MOUSEMOVE || message.Msg == WM_LBUTTONUP)) {
        SetColWidths(sizingCol_, std::max(0, sizingWidth_ + point.X - sizingFrom_));
        if (message.Msg == WM_LBUTTONUP)
            sizingCol_ = -1;
    } else if (message.Msg == WM_LBUTTONDOWN && options_.Contains(goColSizing)) {
        sizingCol_ = BorderAt(point.X, point.Y);
        if (sizingCol_ >= 0) {
            sizingFrom_ = point.X;
            sizingWidth_ = colWidths_[static_cast<size_t>(sizingCol_)];
            TWinControl::WndProc(message);
            return;
        }
    }
    if (message.Msg == WM_LBUTTONUP)
        selecting_ = false;
    if (message.Msg == WM_MOUSEMOVE && selecting_) {
        int col = 0, row = 0;
        if (MouseToCell(point.X, point.Y, col, row) && col >= fixedCols_ && row >= fixedRows_)
            MoveCurrent(col, row, true);
    }
    switch (message.Msg) {
    case SBM_GETSCROLLINFO:
        zq::AnswerScrollInfo(message, Range(static_cast<int>(message.WParam)));
        return;
    case WM_VSCROLL:
        SetTopRow(zq::ScrollTarget(message.WParam, Range(SB_VERT)));
        return;
    case WM_HSCROLL:
        SetLeftCol(zq::ScrollTarget(message.WParam, Range(SB_HORZ)));
        return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        if (!Focused()) {
            // The focus moves before the click; an exit that keeps the focus cancels it.
            SetFocus();
            if (!Focused())
                return;
        }
        TPoint at = PointFromLParam(message.LParam);
        int col = 0, row = 0;
        if (MouseToCell(at.X, at.Y, col, row) && col >= fixedCols_ && row >= fixedRows_) {
            MoveCurrent(col, row, zq::InputShift().Contains(ssShift));
            selecting_ = message.Msg == WM_LBUTTONDOWN;
        }
        if (options_.Contains(goEditing) && options_.Contains(goAlwaysShowEditor) && !editing_)
            ShowEditor();
        break;
    }
    default:
        break;
    }
    TWinControl::WndProc(message);
}

void TStringGrid::DrawCell(int col, int row, TRect rect, TGridDrawState state)
{
    bool fixed = state.Contains(gdFixed);
    bool selected = state.Contains(gdSelected);
    canvas_.Font()->Assign(Font());
    canvas_.Font()->SetColor(selected ? clHighlightText : Font()->Color());
    canvas_.Brush()->Color = fixed ? fixedColor_ : (selected ? clHighlight : Color());
    if (defaultDrawing_) {
        canvas_.FillRect(rect);
        canvas_.TextRect(rect, rect.Left + 2, rect.Top + 2, ShownText(col, row));
    }
    if (OnDrawCell)
        OnDrawCell(this, col, row, rect, state);
}

AnsiString TStringGrid::ShownText(int col, int row) const
{
    if (editing_ && col == col_ && row == row_)
        return editor_.ShownText();
    AnsiString text = Cells(col, row);
    char mask = CellPasswordChar(col, row);
    return mask ? Masked(text.Std(), mask) : text;
}

void TStringGrid::PaintNow()
{
    canvas_.BeginPaint();
    canvas_.Font()->Assign(Font());
    const TGridRect selection = Selection();
    for (int r = 0; r < rowCount_; ++r) {
        for (int c = 0; c < colCount_; ++c) {
            TRect rect = CellRect(c, r);
            if (rect.Width() <= 0 || rect.Top >= ClientHeight() || rect.Left >= ClientWidth())
                continue;
            TGridDrawState state;
            if (c < fixedCols_ || r < fixedRows_)
                state << gdFixed;
            else if (selection.Contains(c, r)) {
                if (!(editing_ && c == col_ && r == row_))
                    state << gdSelected;
                if (c == col_ && r == row_ && Focused())
                    state << gdFocused;
            }
            DrawCell(c, r, rect, state);
        }
    }
}

void TStringGrid::ViewContent(zq::TControlView& view) const
{
    for (int r = 0; r < RowCount(); ++r) {
        std::string row;
        for (int c = 0; c < ColCount(); ++c)
            row += (c ? " | " : "") + ShownText(c, r).Std();
        view.rows.push_back(AnsiString(row));
    }
    view.selectedRow = Row();
}
