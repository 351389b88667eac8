/*
 * Publishes the editable grid's properties for forms and registers the class; the accessors are
 * those of TCustomStringGrid, hence the alias. Columns is registered without a setter, while the
 * other properties can also be written.
 */
#include "controls/lists/tqjstringgrid.h"

const TClassInfo& TQJStringGrid::Info()
{
    using G = TCustomStringGrid;
    static const auto info = TClassInfo::Make<TQJStringGrid>("TQJStringGrid", G::Info(), [](TPublisher& p) {
        p.RegisterReadOnly<G>("Columns", &G::Columns);
        p.RegisterProperty<G>("OddRowColor", &G::OddRowColor, &G::SetOddRowColor);
        p.RegisterProperty<G>("EvenRowColor", &G::EvenRowColor, &G::SetEvenRowColor);
        p.RegisterProperty<G>("SelectedCellColor", &G::SelectedCellColor, &G::SetSelectedCellColor);
        p.RegisterProperty<G>("ReadOnly", &G::ReadOnly, &G::SetReadOnly);
        p.RegisterProperty<G>("AutoAddRow", &G::AutoAddRow, &G::SetAddRow);
        p.RegisterProperty<G>("Language", &G::Language, &G::SetLanguage);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TQJStringGrid> registered;
}
