/*
 * Ties the chooser's radio buttons, counters and preview together, with the buttons' checked state
 * as the only record of the choice. Checking a button, by click or by code, runs its toggled
 * handler, which draws the preview through showShip or showClear and emits shipChosen or
 * clearChosen. When showShipsLeft hears that a kind has run out, it disables that button and has
 * chooseNext check another, which comes back through the same handler.
 */
#include "game/views/ShipChooser.h"

#include "game/views/Controls.h"
#include "gfx/BoardGeometry.h"
#include "gfx/PictureSet.h"
#include "gfx/ShipDrawing.h"
#include "platform/Blit.h"
#include "platform/Lifetime.h"
#include "platform/Surface.h"

namespace game {

using gfx::kCellPixels;

ShipChooser::ShipChooser(Ui::GameArea& form, const gfx::PictureSet& pictures, const platform::Lifetime& lifetime,
                         QObject* parent)
    : QObject(parent), form_(form), pictures_(pictures)
{
    form_.battleshipPicture->setPixmap(QPixmap::fromImage(pictures_.battleshipSide));
    form_.cruiserPicture->setPixmap(QPixmap::fromImage(pictures_.cruiserSide));
    form_.submarinePicture->setPixmap(QPixmap::fromImage(pictures_.submarineSide));
    form_.destroyerPicture->setPixmap(QPixmap::fromImage(pictures_.destroyerSide));
    for (int length = 1; length <= 4; ++length) {
        // The button that loses the choice toggles too, so only the checked one acts. The length
        // is captured by value because the loop is over when the handler runs.
        connect(choiceFor(length), &QRadioButton::toggled, this, [this, length, &lifetime](bool checked) {
            if (checked && !lifetime.ending())
                showShip(length);
        });
    }
    connect(form_.clearChoice, &QRadioButton::toggled, this, [this, &lifetime](bool checked) {
        if (checked && !lifetime.ending())
            showClear();
    });
}

QRadioButton* ShipChooser::choiceFor(int length) const
{
    switch (length) {
    case 4: return form_.battleshipChoice;
    case 3: return form_.cruiserChoice;
    case 2: return form_.submarineChoice;
    // Any length but 2, 3 or 4 ends here, so callers must keep to 1 to 4.
    default: return form_.destroyerChoice;
    }
}

QLabel* ShipChooser::counterFor(int length) const
{
    switch (length) {
    case 4: return form_.battleshipsLeft;
    case 3: return form_.cruisersLeft;
    case 2: return form_.submarinesLeft;
    default: return form_.destroyersLeft;
    }
}

int ShipChooser::chosenLength() const
{
    for (int length = 1; length <= 4; ++length)
        if (choiceFor(length)->isChecked())
            return length;
    // This is also the answer when no button at all is checked, and showSelected then shows
    // "Clear".
    return 0;
}

void ShipChooser::showSelected()
{
    if (const int length = chosenLength())
        showShip(length);
    else
        showClear();
}

void ShipChooser::showShip(int length)
{
    platform::Surface& preview = *form_.selectionPreview;
    // A shorter ship covers only the first cells, so the old preview is wiped before section k is
    // drawn k cells from the left.
    preview.clear();
    const auto sections = gfx::shipSprites(pictures_, length, model::kHorizontal);
    for (std::size_t k = 0; k < sections.size(); ++k)
        platform::maskedCopy(preview.image(), kCellPixels * static_cast<int>(k), 0, kCellPixels, kCellPixels,
                             *sections[k].mask, *sections[k].picture, 0, 0);
    preview.refresh();
    emit shipChosen(length);
}

void ShipChooser::showClear()
{
    platform::Surface& preview = *form_.selectionPreview;
    preview.clear();
    gfx::putCell(preview.image(), 0, 0, pictures_.tile);
    preview.refresh();
    emit clearChosen();
}

void ShipChooser::showShipsLeft(int length, int left, bool placingWithKeys)
{
    // None left has words of its own where a count of nought reads badly.
    counterFor(length)->setText(left > 0 ? tr("%n left", "ships of a kind still to place", left)
                                         : tr("0 left", "every ship of a kind placed"));
    QRadioButton* choice = choiceFor(length);
    if (left > 0) {
        choice->setEnabled(true);
    } else if (choice->isEnabled()) {
        // Disabled before chooseNext looks, or the used-up kind could be picked again. A second
        // report of zero finds the button disabled and leaves the choice alone.
        choice->setEnabled(false);
        chooseNext(placingWithKeys);
    }
}

void ShipChooser::chooseFirst()
{
    for (QRadioButton* choice : choices())
        choice->setFocusPolicy(Qt::StrongFocus);
    // setChecked on a button already checked emits no toggled, so the preview and the signal are
    // then brought about directly.
    if (form_.battleshipChoice->isChecked())
        showSelected();
    else
        form_.battleshipChoice->setChecked(true);
}

std::array<QRadioButton*, 5> ShipChooser::choices() const
{
    return {form_.battleshipChoice, form_.cruiserChoice, form_.submarineChoice, form_.destroyerChoice,
            form_.clearChoice};
}

void ShipChooser::chooseNext(bool placingWithKeys)
{
    QRadioButton* next = form_.clearChoice;
    // Longest first: with lengths 4 and 3 used up, 2 is taken; with all four used up, "Clear"
    // stands.
    for (int length = 4; length >= 1; --length) {
        if (choiceFor(length)->isEnabled()) {
            next = choiceFor(length);
            break;
        }
    }
    if (placingWithKeys) {
        // The focus stays on the board; Tab reaches the chooser at the new
        // choice, as it would had the choice taken the focus.
        for (QRadioButton* choice : choices())
            choice->setFocusPolicy(choice == next ? Qt::StrongFocus : Qt::FocusPolicy(Qt::StrongFocus & ~Qt::TabFocus));
    } else {
        next->setFocus();
    }
    // Checked last, since the handler emits its signal at once and the focus should be settled by
    // then.
    next->setChecked(true);
}

} // namespace game
