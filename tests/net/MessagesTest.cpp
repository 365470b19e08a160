/*
 * Checks the exact text of the messages built in net/Messages.h, from plain values and from a
 * fleet filled by hand. The fleet tests place ships in numbered slots, hit some of them through
 * cripple(), and compare the whole string, so order and separators count too.
 */
#include <gtest/gtest.h>

#include "net/Cp1252.h"
#include "net/Messages.h"

using model::ShotOutcome;

namespace {

void placeShip(model::Fleet& fleet, int slot, int x, int y, int length, std::int16_t dir)
{
    fleet.place(slot).setValues(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                                static_cast<std::int16_t>(length), dir);
}

void sink(model::Fleet& fleet, int slot)
{
    // Ends at the hit for which cripple() returns true, so the slot must already hold a ship.
    while (!fleet.slot(slot)->cripple()) {
    }
}

} // namespace

TEST(MessageTexts, AreWrittenByteForByte)
{
    // The name goes in as encoded bytes: in CP1252 ö is F6 and € is 80, one byte each. Colons and
    // commas pass unescaped.
    const struct {
        std::string text, expected;
    } cases[] = {
        {net::userText("Bob"), "User:Bob"},
        {net::userText("Sir: Bob, 2nd"), "User:Sir: Bob, 2nd"},
        {net::userText(net::encodeCp1252(U"J\u00f6rg \u20ac")), "User:J\xf6rg \x80"},
        {net::chatText("hi: where, exactly?"), "Message:hi: where, exactly?"},
        {net::shotText(3, 4), "Shot:3,4"},
        {net::shotText(0, 9), "Shot:0,9"},
        {net::resultText(ShotOutcome::Miss), "Result:Miss"},
        {net::resultText(ShotOutcome::Wound), "Result:Wound"},
        {net::resultText(ShotOutcome::Dead), "Result:Dead"},
        {net::resultText(ShotOutcome::FleetSunk), "Result:Kayuk"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, c.expected);
}

TEST(MessageTexts, RemainListsOneShipWithoutSeparator)
{
    model::Fleet fleet;
    placeShip(fleet, 4, 7, 9, 1, model::kHorizontal);
    EXPECT_EQ(net::remainText(fleet), "Remain:7,9,39,1");
}

TEST(MessageTexts, RemainListsShipsAfloatInSlotOrderDirectionBeforeLength)
{
    model::Fleet fleet;
    placeShip(fleet, 1, 0, 0, 4, model::kVertical);   // sunk: left out
    placeShip(fleet, 3, 2, 3, 3, model::kHorizontal); // damaged but afloat: listed
    placeShip(fleet, 5, 9, 6, 2, model::kVertical);
    placeShip(fleet, 10, 7, 9, 1, model::kHorizontal);
    placeShip(fleet, 8, 5, 5, 1, model::kVertical);   // sunk: left out
    sink(fleet, 1);
    sink(fleet, 8);
    fleet.slot(3)->cripple();

    // Slot 5, at 9,6, vertical, length 2, becomes 9,6,40,2, although setValues() takes length
    // before direction.
    EXPECT_EQ(net::remainText(fleet), "Remain:2,3,39,3:9,6,40,2:7,9,39,1");
}
