/*
 * Assembles the shop page: an outfit panel with its sale rows, a colour draw and a purchase dialog
 * laid over both. BuildShopPage fills one ShopTab with references to these parts, while the
 * helpers above it make pictures, rows and the templates from which single items are built later.
 * The data comes from the shared catalogue, and its category index also numbers the outfit
 * records, the sale rows and the follower's strips, so those lists must be filled in the same
 * order. Button callbacks hold an Engine::Ref and test it before use, so a press with an empty
 * reference does nothing.
 */
#include "content/menus/detail/ShopPage.hpp"

#include "content/menus/detail/UiKit.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/customisation/catalogue/Catalogue.hpp"
#include "game/customisation/shop/BuyColorList.hpp"
#include "game/customisation/shop/BuyRandomColor.hpp"
#include "game/customisation/shop/BuyScreen.hpp"
#include "game/customisation/shop/CustomizationColor.hpp"
#include "game/customisation/shop/CustomizationItem.hpp"
#include "game/customisation/shop/CustomizationPanel.hpp"
#include "game/customisation/shop/ShopItem.hpp"
#include "game/customisation/shop/ShopTab.hpp"

#include <memory>

namespace Vond::Content::MenuKit {

using Engine::Object;
using namespace Vond::Customisation;

namespace {

// Header colours of the six categories, so an icon says which slot it dresses.
const unsigned kCategoryColours[] = {0x9A5B2E, 0xFF5D8F, 0xFFFFFF, 0x3A86FF, 0xFF8C1A, 0x06D6A0};

// Shows, on the sale strip, the category the outfit panel is paging.
class ForSaleFollower : public Engine::Behaviour {
public:
    // Set by BuildShopPage; while it is empty, Update leaves the strips as they are.
    Engine::Ref<CustomizationPanel> panel;
    // Indexed by category: strips[c] is the row that sells catalogue.Items[c].
    std::vector<Engine::Ref<Object>> strips;
    // Starts at -1 so that the first Update with a panel at index 0 still counts as a change and
    // hides the other strips.
    int shown = -1;
    // One-shot flag: the rows are rebuilt on the first Update and left alone by this class
    // afterwards.
    bool laidOut = false;
    void Update() override {
        if (!laidOut) {
            // The rows fill when the tab initialises, after the page was built.
            laidOut = true;
            // The follower sits on the skins panel, so this search reaches the outfit and colour
            // rows as well as the sale strips.
            for (auto* row : Owner().GetComponentsInChildren<Engine::Ui::HorizontalLayoutGroup>(true)) {
                row->Rebuild();
            }
        }
        // The last index applied is compared first, so strips are switched only when the category
        // changes and not on every frame.
        const CustomizationPanel* p = panel.Get();
        if (!p || p->index == shown) {
            return;
        }
        shown = p->index;
        // With index 2, strip 2 is switched on and the others off. An index with no strip hides
        // them all.
        for (std::size_t i = 0; i < strips.size(); ++i) {
            if (strips[i]) {
                strips[i]->SetActive(static_cast<int>(i) == shown);
            }
        }
    }
};

// Holds the draw's lock list for as long as the page lives.
class ColourLocks : public Engine::Component {
public:
    // The draw keeps a plain pointer to this member, so the component has to stay on the panel for
    // as long as the draw uses it.
    BuyColorList List;
};

// Adds a centre-anchored image that ignores the pointer, so decoration laid over a button does not
// take its clicks. The returned reference lets callers bind the image to a component or hang
// children on its owner.
Engine::Ui::Image& Picture(Object& parent, const char* name, const char* sprite, glm::vec2 at, glm::vec2 size,
                           glm::vec4 colour) {
    Object& o = Element(parent, name, glm::vec2(0.5f), at, size);
    auto& image = o.AddComponent<Engine::Ui::Image>();
    image.sprite = sprite;
    image.color = colour;
    image.raycastTarget = false;
    return image;
}

// Makes an empty centred row. Its children need only a size, because the layout group works out
// their positions from the alignment and spacing.
Object& Row(Object& parent, const char* name, glm::vec2 at, glm::vec2 size, float spacing) {
    Object& row = Element(parent, name, glm::vec2(0.5f), at, size);
    auto& layout = row.AddComponent<Engine::Ui::HorizontalLayoutGroup>();
    layout.childAlignment = Engine::Ui::Alignment::MiddleCenter;
    layout.spacing = spacing;
    return row;
}

// The remainder keeps the index inside the six colours, so a category 7 would share colour 1. The
// category must not be negative.
glm::vec4 CategoryColour(int category) {
    return Engine::Rgb(kCategoryColours[category % 6]);
}

// An item button of the outfit panel, in its locked look until SetBought.
Engine::ObjectTemplate ItemButtonTemplate(int category) {
    // The category is captured by value, so the template can be built long after this function has
    // returned.
    return {"Item", [category](Object& o) {
                Engine::Ui::RectTransform::Of(o).sizeDelta = glm::vec2(150.0f);
                auto& tile = o.AddComponent<Engine::Ui::Image>();
                tile.sprite = "rounded:30";
                tile.color = Engine::Rgb(0x24305E);
                auto& item = o.AddComponent<CustomizationItem>();
                Engine::Ref<CustomizationItem> ref(&item);
                // Later children are drawn over earlier ones, so the order here matters:
                // highlight, icon, click area, lock veil, and the deselect cross on top.
                Engine::Ui::Image& selected =
                    Picture(o, "Selected", "rounded:30", glm::vec2(0.0f), glm::vec2(150.0f), kPrimary);
                Engine::Ui::Image& icon = Picture(o, "Icon", "rounded:20", glm::vec2(0.0f), glm::vec2(96.0f),
                                                  CategoryColour(category));
                item.Icon.Reset(&icon);
                item.Selected.Reset(&selected);
                selected.Owner().SetActive(false);
                // The select button covers the whole 150-unit tile, so a press anywhere on it
                // chooses the item.
                Engine::Ui::Button& select = MakeButton(o, "SelectButton", "", glm::vec2(0.0f),
                                                        glm::vec2(150.0f), ButtonStyle::Secondary, [ref] {
                                                            if (ref) {
                                                                ref->SelectButtonPress();
                                                            }
                                                        });
                // Zero alpha hides the button's own face, so the icon and highlight built before
                // it stay visible through it.
                select.Owner().GetComponent<Engine::Ui::Image>()->color = glm::vec4(0.0f);
                // A locked item must not be selectable, so the button starts out disabled to match
                // the veil.
                select.interactable = false;
                item.SelectButton.Reset(&select);
                Engine::Ui::Image& locked = Picture(o, "Locked", "rounded:30", glm::vec2(0.0f),
                                                    glm::vec2(150.0f), glm::vec4(0.05f, 0.07f, 0.15f, 0.72f));
                Label(locked.Owner(), "Lock", "LOCKED", 30.0f, glm::vec2(0.0f), glm::vec2(150.0f, 50.0f));
                item.Locked.Reset(&locked);
                // The cross hangs on the tile's upper right corner: centred at 58 and 54 wide, it
                // reaches 85, which is 10 past the tile's edge at 75.
                Engine::Ui::Button& off = MakeButton(o, "DeselectButton", "X", glm::vec2(58.0f, 58.0f),
                                                     glm::vec2(54.0f), ButtonStyle::Round, [ref] {
                                                         if (ref) {
                                                             ref->DeselectButtonPress();
                                                         }
                                                     });
                item.DeselectButton.Reset(&off);
            }};
}

// Builds one colour choice for the outfit panel. The template needs no category, because the same
// swatch serves hair and clothes.
Engine::ObjectTemplate SwatchTemplate() {
    return {"Swatch", [](Object& o) {
                Engine::Ui::RectTransform::Of(o).sizeDelta = glm::vec2(84.0f);
                auto& swatch = o.AddComponent<CustomizationColor>();
                Engine::Ref<CustomizationColor> ref(&swatch);
                // This white disc lies behind the button. At 84 units against the button's 66, it
                // shows as a ring 9 units wide.
                Engine::Ui::Image& selected =
                    Picture(o, "Selected", "circle", glm::vec2(0.0f), glm::vec2(84.0f), kWhite);
                swatch.Selected.Reset(&selected);
                Engine::Ui::Button& button =
                    MakeButton(o, "Button", "", glm::vec2(0.0f), glm::vec2(66.0f), ButtonStyle::Round, [ref] {
                        if (ref) {
                            ref->SelectedButtonPress();
                        }
                    });
                swatch.Button.Reset(&button);
                // The button's own image doubles as the swatch's icon, so the coloured disc is
                // also the surface that is pressed.
                auto* face = button.Owner().GetComponent<Engine::Ui::Image>();
                face->sprite = "circle";
                swatch.Icon.Reset(face);
            }};
}

// A card for sale: icon, name, price and BUY; once owned, WEAR until worn.
Engine::ObjectTemplate ShopEntryTemplate(int category) {
    // The template leaves out the item's name, which BuildShopPage adds with a ShopEntryName on
    // the same object.
    return {"ShopItem", [category](Object& o) {
                Engine::Ui::RectTransform::Of(o).sizeDelta = glm::vec2(230.0f, 330.0f);
                auto& card = o.AddComponent<Engine::Ui::Image>();
                card.sprite = "rounded:30";
                card.color = Engine::Rgb(0x24305E);
                card.raycastTarget = false;
                auto& entry = o.AddComponent<ShopItem>();
                Engine::Ref<ShopItem> ref(&entry);
                entry.Icon.Reset(&Picture(o, "Icon", "rounded:20", glm::vec2(0.0f, 85.0f), glm::vec2(110.0f),
                                          CategoryColour(category)));
                // WORN, BUY and WEAR share the position (0, -110). The label is built first, so it
                // lies beneath the buttons and comes into view when both of them are hidden.
                Label(o, "Worn", "WORN", 40.0f, glm::vec2(0.0f, -110.0f), glm::vec2(200.0f, 60.0f), kGold);
                Engine::Ui::Text& price =
                    Label(o, "Price", "0", 44.0f, glm::vec2(0.0f, -30.0f), glm::vec2(200.0f, 60.0f), kGold);
                entry.Price.Reset(&price);
                entry.BuyButton.Reset(&MakeButton(o, "BuyButton", "BUY", glm::vec2(0.0f, -110.0f),
                                                  glm::vec2(190.0f, 80.0f), ButtonStyle::Primary, [ref] {
                                                      if (ref) {
                                                          ref->BuyButtonPress();
                                                      }
                                                  }));
                entry.SelectButton.Reset(&MakeButton(o, "SelectButton", "WEAR", glm::vec2(0.0f, -110.0f),
                                                     glm::vec2(190.0f, 80.0f), ButtonStyle::Secondary, [ref] {
                                                         if (ref) {
                                                             ref->SelectButtonPress();
                                                         }
                                                     }));
                entry.SelectButton->Owner().SetActive(false); // shown once the item is owned
            }};
}

// The entry's name is not known to the template; it is written when the card gets its item.
class ShopEntryName : public Engine::Behaviour {
public:
    Engine::Ref<ShopItem> entry;
    Engine::Ref<Engine::Ui::Text> label;
    // The name is read once, in Start, so the card must have its item by then. With no item data
    // the label keeps its empty text.
    void Start() override {
        if (entry && label && entry->itemData()) {
            label->text = entry->itemData()->name;
        }
    }
};

// Builds the purchase dialog and registers it with the tab. Icon, name and price are left neutral
// here and bound to the BuyScreen, while the two buttons call its Buy and Close.
void BuildBuyScreen(Object& page, ShopTab& tab) {
    Object& root = Stretch(page, "BuyScreen");
    Backdrop(root);
    auto& screen = root.AddComponent<BuyScreen>();
    Engine::Ref<BuyScreen> ref(&screen);
    Card(root, "Card", glm::vec2(0.0f), glm::vec2(760.0f, 760.0f));
    Label(root, "Title", "BUY", 80.0f, glm::vec2(0.0f, 290.0f), glm::vec2(600.0f, 110.0f), kGold);
    screen.Icon.Reset(
        &Picture(root, "Icon", "rounded:20", glm::vec2(0.0f, 120.0f), glm::vec2(170.0f), kWhite));
    screen.Name.Reset(&Label(root, "Name", "", 60.0f, glm::vec2(0.0f, -40.0f), glm::vec2(680.0f, 90.0f)));
    Coin(root, "Coin", glm::vec2(0.5f), glm::vec2(-90.0f, -140.0f), 70.0f);
    screen.Price.Reset(
        &Label(root, "Price", "", 64.0f, glm::vec2(30.0f, -140.0f), glm::vec2(240.0f, 90.0f), kGold));
    // Both buttons are 300 wide and centred 170 either side of the middle, which leaves a gap of
    // 40 between them.
    MakeButton(root, "ConfirmButton", "BUY", glm::vec2(-170.0f, -280.0f), glm::vec2(300.0f, 120.0f),
               ButtonStyle::Primary, [ref] {
                   if (ref) {
                       ref->Buy();
                   }
               });
    MakeButton(root, "CancelButton", "CANCEL", glm::vec2(170.0f, -280.0f), glm::vec2(300.0f, 120.0f),
               ButtonStyle::Secondary, [ref] {
                   if (ref) {
                       ref->Close();
                   }
               });
    tab.buyScreen.Reset(&screen);
}

// Builds the colour draw: a board of colour discs, an equal number of covers over them, and the
// spin button. The BuyRandomColor component gets the lock list, the covers' parent and the price,
// so it can run without searching the page.
void BuildColourDraw(Object& panel, Catalogue& catalogue) {
    Card(panel, "DrawCard", glm::vec2(0.0f, 60.0f), glm::vec2(980.0f, 900.0f));
    Label(panel, "DrawTitle", "COLOUR DRAW", 90.0f, glm::vec2(0.0f, 420.0f), glm::vec2(900.0f, 120.0f),
          kGold);
    Label(panel, "DrawLine", "Win a locked shirt colour", 44.0f, glm::vec2(0.0f, 320.0f),
          glm::vec2(900.0f, 70.0f));
    // The board: every clothes colour, covered while locked.
    Object& board =
        Element(panel, "Board", glm::vec2(0.5f), glm::vec2(0.0f, 80.0f), glm::vec2(900.0f, 320.0f));
    // Only the clothes colours are drawn for; the hair colours do not appear on this board.
    const auto& colours = catalogue.Colours[Catalogue::kClothesColour].colors;
    // Lays the discs out in two rows of five, 180 apart: index 0 lands at (-360, 80) and index 6
    // at (-180, -80). Indices from 5 up all use the lower row, so the board has ten distinct
    // places.
    auto at = [](std::size_t i) {
        return glm::vec2(-360.0f + 180.0f * static_cast<float>(i % 5), i < 5 ? 80.0f : -80.0f);
    };
    for (std::size_t i = 0; i < colours.size(); ++i) {
        Picture(board, ("Colour" + std::to_string(i)).c_str(), "circle", at(i), glm::vec2(130.0f),
                colours[i].Icon);
    }
    // Drawn over the colours, so built after them.
    Object& locks = Element(board, "Locks", glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(900.0f, 320.0f));
    // One cover per colour, in catalogue order and at the same position, so child i of Locks
    // belongs to colour i. At 134 units against 130, a cover overlaps its disc by 2 on each side
    // and hides it completely.
    for (std::size_t i = 0; i < colours.size(); ++i) {
        Engine::Ui::Image& cover = Picture(locks, ("Lock" + std::to_string(i)).c_str(), "circle", at(i),
                                           glm::vec2(134.0f), Engine::Rgb(0x0F1A33));
        Label(cover.Owner(), "Mark", "?", 70.0f, glm::vec2(0.0f), glm::vec2(120.0f));
    }
    auto& draw = panel.AddComponent<BuyRandomColor>();
    // The locks live with the menu, read afresh from the save each time it is built.
    auto& asset = panel.AddComponent<ColourLocks>();
    // The list is filled before the draw receives its address, and it lives in a component on the
    // same panel as the draw.
    asset.List = BuyColorList::FromCatalogue(catalogue);
    draw.buyColor = &asset.List;
    draw.locks.Reset(&locks);
    // The same catalogue price goes to the draw and into the button's caption below, so the amount
    // shown and the amount set agree when the page is built.
    draw.price = catalogue.SpinPrice;
    draw.spinTime = 0.1f;
    Engine::Ref<BuyRandomColor> ref(&draw);
    // The caption is composed once: a SpinPrice of 500 would read "SPIN  500", and a later change
    // to the catalogue would not alter it.
    MakeButton(panel, "SpinButton", "SPIN  " + std::to_string(catalogue.SpinPrice), glm::vec2(0.0f, -230.0f),
               glm::vec2(520.0f, 150.0f), ButtonStyle::Primary, [ref] {
                   if (ref) {
                       ref->SpinButton();
                   }
               });
}

} // namespace

// Adds a ShopTab to the page and returns it, with the page's contents built beneath the given
// object. The tab and panel are captured by reference in the item templates, so those templates
// must not be used after the components are gone.
ShopTab& BuildShopPage(Object& page) {
    Catalogue& catalogue = Catalogue::Shared();
    auto& tab = page.AddComponent<ShopTab>();

    // The two page buttons.
    Engine::Ref<ShopTab> tabRef(&tab);
    Engine::Ui::Button& skins = MakeButton(page, "SkinsButton", "OUTFITS", glm::vec2(-250.0f, 700.0f),
                                           glm::vec2(440.0f, 110.0f), ButtonStyle::Primary, [tabRef] {
                                               if (tabRef) {
                                                   tabRef->SelectSkins();
                                               }
                                           });
    Engine::Ui::Button& chest = MakeButton(page, "ChestButton", "COLOUR DRAW", glm::vec2(250.0f, 700.0f),
                                           glm::vec2(440.0f, 110.0f), ButtonStyle::Primary, [tabRef] {
                                               if (tabRef) {
                                                   tabRef->SelectChest();
                                               }
                                           });
    // Both selectors are bound in the same way, using the image and text found on their own
    // button. The active caption uses the ink colour and the inactive one white, both in bold.
    for (auto [selector, button] : {std::pair{&tab.skins, &skins}, std::pair{&tab.chest, &chest}}) {
        selector->image.Reset(button->Owner().GetComponent<Engine::Ui::Image>());
        selector->text.Reset(button->Owner().GetComponentInChildren<Engine::Ui::Text>());
        selector->activeFont = Vond::Managers::Menu::PanelSelector::Font{Engine::Ui::FontStyle::Bold, kInk};
        selector->inactiveFont =
            Vond::Managers::Menu::PanelSelector::Font{Engine::Ui::FontStyle::Bold, kWhite};
    }

    // The two panels fill the same area of the page, so the tab is given both and can show one in
    // place of the other.
    Object& skinsPanel = Stretch(page, "SkinsPanel");
    Object& chestPanel = Stretch(page, "ChestPanel");
    tab.skinsPanel.Reset(&skinsPanel);
    tab.chestPanel.Reset(&chestPanel);

    // The outfit panel, high on the page so the athletes stay in view below it... the veil covers them.
    Object& panelObject = Stretch(skinsPanel, "CustomizationPanel");
    Object& content = Stretch(panelObject, "Content");
    auto& panel = panelObject.AddComponent<CustomizationPanel>();
    Engine::Ref<CustomizationPanel> panelRef(&panel);
    Card(content, "PanelCard", glm::vec2(0.0f, 330.0f), glm::vec2(1000.0f, 560.0f));
    // Header icon and name start neutral and are bound to the panel, because they depend on which
    // category is being paged.
    panel.containerIcon.Reset(
        &Picture(content, "HeaderIcon", "rounded:20", glm::vec2(-250.0f, 540.0f), glm::vec2(70.0f), kWhite));
    panel.containerName.Reset(
        &Label(content, "HeaderName", "", 64.0f, glm::vec2(40.0f, 540.0f), glm::vec2(520.0f, 90.0f)));
    // The arrows pass a step of -1 or 1 to TopButton, not a category number.
    MakeButton(content, "PageLeft", "<", glm::vec2(-420.0f, 540.0f), glm::vec2(100.0f), ButtonStyle::Round,
               [panelRef] {
                   if (panelRef) {
                       panelRef->TopButton(-1);
                   }
               });
    MakeButton(content, "PageRight", ">", glm::vec2(420.0f, 540.0f), glm::vec2(100.0f), ButtonStyle::Round,
               [panelRef] {
                   if (panelRef) {
                       panelRef->TopButton(1);
                   }
               });
    // Parent of one item row per category. The rows are stacked at the same spot, as are the
    // colour rows in the colour panel below.
    Object& pages =
        Element(content, "Pages", glm::vec2(0.5f), glm::vec2(0.0f, 380.0f), glm::vec2(960.0f, 180.0f));
    Object& colourPanel =
        Element(content, "ColorPanel", glm::vec2(0.5f), glm::vec2(0.0f, 160.0f), glm::vec2(960.0f, 120.0f));
    panel.colorPanel.Reset(&colourPanel);
    panel.colorItem = SwatchTemplate();

    // The sale strip under the panel, one row per category.
    Label(skinsPanel, "ForSaleTitle", "FOR SALE", 56.0f, glm::vec2(0.0f, -20.0f), glm::vec2(600.0f, 80.0f),
          kGold);
    Object& forSale =
        Element(skinsPanel, "ForSale", glm::vec2(0.5f), glm::vec2(0.0f, -250.0f), glm::vec2(1000.0f, 340.0f));
    // The follower goes on the skins panel, above both the outfit panel and the sale strips, so
    // its first layout pass covers them together.
    auto& follower = skinsPanel.AddComponent<ForSaleFollower>();
    follower.panel.Reset(&panel);
    tab.shopItem = {"ShopItem", nullptr};

    // Each pass appends exactly one entry to custDatas, strips and datas, so index c means the
    // same category in all three. Skipping a category in just one of them would pair items with
    // the wrong row or colour.
    for (std::size_t c = 0; c < catalogue.Items.size(); ++c) {
        ItemDataList& list = catalogue.Items[c];
        CustomizationItemContainer record;
        const std::string name = "Category" + std::to_string(c);
        // Five items of 150 with gaps of 18 take 822 of the row's 960 units; a sixth would bring
        // it to 990.
        record.container.Reset(&Row(pages, name.c_str(), glm::vec2(0.0f), glm::vec2(960.0f, 180.0f), 18.0f));
        // The record points into the shared catalogue instead of owning its items, so the
        // catalogue's list must stay in place while the page is in use.
        record.data = &list;
        record.containerIcon = "rounded:20";
        // Every slot but hair and clothes can be left empty.
        record.deselectable = c != static_cast<std::size_t>(Catalogue::kHair) &&
                              c != static_cast<std::size_t>(Catalogue::kClothes);
        // Maps an item slot to its colour list: hair to the hair colours, clothes to the clothes
        // colours, and the rest to -1 for no colours.
        const int colourCategory = c == static_cast<std::size_t>(Catalogue::kHair) ? Catalogue::kHairColour
                                   : c == static_cast<std::size_t>(Catalogue::kClothes)
                                       ? Catalogue::kClothesColour
                                       : -1;
        // Slots without colours keep the record's default colour fields and get no swatch row.
        if (colourCategory >= 0) {
            record.color.colorData = &catalogue.Colours[static_cast<std::size_t>(colourCategory)];
            // Ten swatches of 84 with gaps of 8 take 912 of the 960 units.
            record.color.colorContainer.Reset(&Row(colourPanel, (name + "Colours").c_str(), glm::vec2(0.0f),
                                                   glm::vec2(960.0f, 100.0f), 8.0f));
        }
        panel.custDatas.push_back(std::move(record));

        // Four sale cards of 230 with gaps of 14 take 962 of the strip's 1000 units.
        Object& strip =
            Row(forSale, (name + "ForSale").c_str(), glm::vec2(0.0f), glm::vec2(1000.0f, 340.0f), 14.0f);
        follower.strips.emplace_back(&strip);
        // The tab gets the strip as a container together with the list to sell in it; the template
        // below recognises its category by this same container.
        tab.datas.push_back({Engine::Ref<Object>(&strip), &list});
    }
    // One template per category would need one per container; the entry learns its category from its parent.
    tab.shopItem = {"ShopItem", [&tab](Object& o) {
                        int category = 0;
                        for (std::size_t c = 0; c < tab.datas.size(); ++c) {
                            if (tab.datas[c].container == o.Parent()) {
                                category = static_cast<int>(c);
                            }
                        }
                        ShopEntryTemplate(category).build(o);
                        // The name label is added after the card's other parts and handed to a
                        // small component that fills it in on Start.
                        auto& naming = o.AddComponent<ShopEntryName>();
                        naming.entry.Reset(o.GetComponent<ShopItem>());
                        naming.label.Reset(
                            &Label(o, "Name", "", 36.0f, glm::vec2(0.0f, 10.0f), glm::vec2(220.0f, 50.0f)));
                    }};
    // The same parent lookup for outfit items, but through the panel's own records, since these
    // buttons hang in the item rows and not in the sale strips.
    panel.customizationItem = {"Item", [&panel](Object& o) {
                                   int category = 0;
                                   for (std::size_t c = 0; c < panel.custDatas.size(); ++c) {
                                       if (panel.custDatas[c].container == o.Parent()) {
                                           category = static_cast<int>(c);
                                       }
                                   }
                                   ItemButtonTemplate(category).build(o);
                               }};
    tab.customizationPanel.Reset(&panel);

    BuildColourDraw(chestPanel, catalogue);
    // Built last, so the dialog's backdrop and card are drawn over both panels and the page
    // buttons.
    BuildBuyScreen(page, tab);
    return tab;
}

} // namespace Vond::Content::MenuKit
