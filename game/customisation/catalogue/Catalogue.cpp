/*
 * Reads the customisation catalogue from JSON, checks it, and answers which items and colours are
 * owned or chosen. Parse fills lists that know names, prices and keys; an entry's id, its position
 * in its list, is stamped on afterwards by CatalogueAsset::Prepare, and the ownership and
 * selection methods depend on it. Those choices live in the saved settings store under keys taken
 * from the file, not in the catalogue objects, which is why the methods that change them can be
 * const.
 */
#include "game/customisation/catalogue/Catalogue.hpp"
#include "game/customisation/catalogue/CatalogueAsset.hpp"

#include "game/customisation/catalogue/ColorData.hpp"
#include "game/customisation/catalogue/ColorDataList.hpp"
#include "game/customisation/catalogue/ItemData.hpp"
#include "game/customisation/catalogue/ItemDataList.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "game/frame/audio/AssetRoot.hpp"
#include "game/frame/events/EventRunner.hpp"
#include "game/frame/prefs/SavedKeys.hpp"
#include "game/frame/prefs/SavedSettings.hpp"
#include "game/frame/utility/JsonFields.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

namespace Vond::Customisation {

using nlohmann::json;
using Vond::Managers::SavedSettings::Store;
using Vond::Utility::JsonFields;

// ---- items ----

bool ItemData::CheckIfBought() const {
    return Store().GetInt(OwnedKey(), 0) == 1;
}

bool ItemData::CheckIfSelected() const {
    // With nothing saved, a list with a free first item falls back to 0, so its first item counts
    // as chosen. Other lists fall back to -1, which matches no item because ids start at 0.
    return Store().GetInt(selectedPPref, isFirstOneAlwaysBought ? 0 : -1) == id;
}

bool ItemData::TryToSelect() const {
    if (!CheckIfBought()) {
        return false;
    }
    SetSelected();
    return true;
}

void ItemData::SetSelected() const {
    // Saved before the event is raised, so a listener that reads the store sees the new choice.
    Store().SetInt(selectedPPref, id);
    Vond::Managers::Events::EventRunner::SelectedItem();
}

void ItemData::Deselect() const {
    // An explicit -1 differs from a missing key: in a list with a free first item, a missing key
    // would read as item 0.
    Store().SetInt(selectedPPref, -1);
    Vond::Managers::Events::EventRunner::SelectedItem();
}

void ItemData::SetBought() const {
    Store().SetInt(OwnedKey(), 1);
    SetSelected();
}

// `pay` gets the price and says whether the payment went through. Nothing is saved on an empty or
// refusing `pay`; on success the item becomes both owned and selected.
bool ItemData::TryToBuy(const Payment& pay) const {
    if (!pay || !pay(price)) {
        return false;
    }
    SetBought();
    return true;
}

void ItemDataList::Initialize() {
    AssignIds();
    BuyFistOne();
}

void ItemDataList::AssignIds() {
    for (std::size_t i = 0; i < shopItems.size(); ++i) {
        ItemData& item = shopItems[i];
        // The id is the position in the file, and the store keeps that number. Reordering or
        // inserting entries therefore moves saved choices to other items; appending at the end
        // does not.
        item.id = static_cast<int>(i);
        item.itemIDPPref = itemIDPPref;
        item.selectedPPref = selectedPPref;
        item.isFirstOneAlwaysBought = isFirstOneAlwaysBought;
    }
}

void ItemDataList::BuyFistOne() const {
    if (isFirstOneAlwaysBought) {
        // Writes the owned flag of id 0 directly under the prefix, without SetBought, which would
        // also select the item and replace the player's choice.
        Store().SetInt(itemIDPPref + "0", 1);
    }
}

int ItemDataList::GetSelectedIndex() const {
    // The fallback must stay the same as in ItemData::CheckIfSelected, or the list and its items
    // would disagree about an unsaved choice.
    return Store().GetInt(selectedPPref, isFirstOneAlwaysBought ? 0 : -1);
}

const ItemData* ItemDataList::GetItemData(int index) const {
    // Accepts GetSelectedIndex's result as it is: -1, meaning no choice, gives null.
    if (index < 0 || index >= static_cast<int>(shopItems.size())) {
        return nullptr;
    }
    return &shopItems[static_cast<std::size_t>(index)];
}

// ---- colours ----

bool ColorData::CheckIfSelected() const {
    // Colours have no unselected state here: with nothing saved, the first colour is the chosen
    // one.
    return Store().GetInt(selectedPPref, 0) == id;
}

void ColorData::SetSelected() const {
    Store().SetInt(selectedPPref, id);
    Vond::Managers::Events::EventRunner::SelectedItem();
}

void ColorDataList::Initialize() {
    for (std::size_t i = 0; i < colors.size(); ++i) {
        colors[i].id = static_cast<int>(i);
        colors[i].selectedPPref = selectedPPref;
    }
}

int ColorDataList::GetSelectedIndex() const {
    return Store().GetInt(selectedPPref, 0);
}

const ColorData* ColorDataList::GetColor(int index) const {
    if (index < 0 || index >= static_cast<int>(colors.size())) {
        return nullptr;
    }
    return &colors[static_cast<std::size_t>(index)];
}

// ---- the file ----

namespace {

// Turns "#RRGGBB" into an opaque colour with channels from 0 to 1 and leaves `out` alone on
// failure. "#FFB627" splits into 255, 182 and 39, giving about 1.0, 0.714 and 0.153.
bool ReadColour(const json& value, glm::vec4& out) {
    if (!value.is_string()) {
        return false;
    }
    const std::string text = value.get<std::string>();
    if (text.size() != 7 || text[0] != '#') {
        return false;
    }
    unsigned rgb = 0;
    std::istringstream in(text.substr(1));
    in >> std::hex >> rgb;
    if (in.fail()) {
        return false;
    }
    out = glm::vec4(static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                    static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
                    1.0f);
    return true;
}

// For objects with an array read by hand, which the field reader cannot mark as read.
void RejectOthers(JsonFields& f, const json& object, std::initializer_list<const char*> known) {
    for (const auto& [name, value] : object.items()) {
        (void)value;
        bool found = false;
        for (const char* k : known) {
            found = found || name == k;
        }
        // Checks Ok first so that an earlier, more telling error is not followed by a complaint
        // about an unknown field.
        if (f.Ok() && !found) {
            f.Fail(name, "unknown field");
        }
    }
}

const json* Array(JsonFields& f, const json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || !it->is_array()) {
        f.Fail(name, "expected an array");
        return nullptr;
    }
    // Points into the parsed document, so it is valid only while that document lives.
    return &*it;
}

} // namespace

// Errors travel upwards: an entry's reader `e` passes its error to the category's reader `f`,
// whose error ends the parse at once. Errors on `top` stop the loops and skip the later checks,
// and are returned at the end. The caller gets a complete catalogue or none.
std::optional<Catalogue> Catalogue::Parse(std::string_view text, const std::string& file,
                                          std::string* error) {
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // either, so the check below catches both cases.
    const json root = json::parse(text, nullptr, false);
    auto fail = [&](const std::string& what) {
        if (error) {
            *error = what;
        }
        return std::nullopt;
    };
    if (!root.is_object()) {
        return fail(file + ": not a JSON object");
    }
    Catalogue out;
    JsonFields top(root, file);
    std::set<std::string> keys;
    // One set covers the selection keys of both kinds of list and the owned prefixes. Two lists
    // with the same key would overwrite each other's saved values.
    auto distinct = [&](const std::string& key, const std::string& where) {
        if (key.empty() || !keys.insert(key).second) {
            top.Fail(where, "'" + key + "' is empty or used by another list");
        }
    };
    if (const json* items = Array(top, root, "Items"); items && top.Ok()) {
        for (std::size_t c = 0; c < items->size() && top.Ok(); ++c) {
            const std::string at = "Items[" + std::to_string(c) + "].";
            ItemDataList list;
            JsonFields f((*items)[c], file, at);
            f.String("Name", list.name);
            f.String("SelectedKey", list.selectedPPref);
            f.String("OwnedKeyPrefix", list.itemIDPPref);
            f.Bool("FirstOneFree", list.isFirstOneAlwaysBought);
            // Looked up only while the plain fields are good, so a missing array does not hide
            // their error.
            const json* entries = f.Ok() ? Array(f, (*items)[c], "Entries") : nullptr;
            for (std::size_t i = 0; entries && i < entries->size() && f.Ok(); ++i) {
                ItemData item;
                JsonFields e((*entries)[i], file, at + "Entries[" + std::to_string(i) + "].");
                e.String("Name", item.name);
                e.String("Icon", item.Icon);
                e.Int("Price", item.price);
                // Works here because every entry field went through the reader; the category's own
                // array did not, hence RejectOthers below.
                e.RejectUnknown();
                if (e.Ok() && item.price < 0) {
                    e.Fail("Price", "must not be negative");
                }
                if (!e.Ok()) {
                    f.Fail("Entries", *e.Error());
                }
                // A faulty item is added too, but the failure on `f` ends this loop and the whole
                // list is dropped with the return below.
                list.shopItems.push_back(std::move(item));
            }
            RejectOthers(f, (*items)[c],
                         {"Name", "SelectedKey", "OwnedKeyPrefix", "FirstOneFree", "Entries"});
            if (f.Ok() && list.shopItems.empty()) {
                f.Fail("Entries", "a category needs at least one item");
            }
            if (!f.Ok()) {
                return fail(*f.Error());
            }
            distinct(list.selectedPPref, at + "SelectedKey");
            distinct(list.itemIDPPref, at + "OwnedKeyPrefix");
            out.Items.push_back(std::move(list));
        }
    }
    if (const json* colours = top.Ok() ? Array(top, root, "Colours") : nullptr) {
        for (std::size_t c = 0; c < colours->size() && top.Ok(); ++c) {
            const std::string at = "Colours[" + std::to_string(c) + "].";
            ColorDataList list;
            JsonFields f((*colours)[c], file, at);
            f.String("SelectedKey", list.selectedPPref);
            const json* swatches = f.Ok() ? Array(f, (*colours)[c], "Swatches") : nullptr;
            for (std::size_t i = 0; swatches && i < swatches->size() && f.Ok(); ++i) {
                ColorData colour;
                if (!ReadColour((*swatches)[i], colour.Icon)) {
                    f.Fail("Swatches", "entry " + std::to_string(i) + " is not a colour such as \"#FFB627\"");
                }
                list.colors.push_back(colour);
            }
            RejectOthers(f, (*colours)[c], {"SelectedKey", "Swatches"});
            if (f.Ok() && (list.colors.empty() || list.colors.size() > 10)) {
                f.Fail("Swatches", "a colour category holds 1 to 10 colours");
            }
            if (!f.Ok()) {
                return fail(*f.Error());
            }
            distinct(list.selectedPPref, at + "SelectedKey");
            out.Colours.push_back(std::move(list));
        }
    }
    top.Int("SpinPrice", out.SpinPrice);
    if (top.Ok()) {
        auto it = root.find("LockedColours");
        if (it == root.end() || !it->is_array()) {
            top.Fail("LockedColours", "expected an array of true/false, one per clothes colour");
        } else {
            for (const json& v : *it) {
                if (!v.is_boolean()) {
                    top.Fail("LockedColours", "expected true or false");
                    break;
                }
                out.LockedColours.push_back(v.get<bool>());
            }
        }
    }
    if (top.Ok()) {
        auto it = root.find("BackgroundPalette");
        if (it == root.end() || !it->is_array() || it->empty()) {
            top.Fail("BackgroundPalette", "expected an array of {Block, Top, Bottom} colours");
        } else {
            for (const json& entry : *it) {
                ColorBP bp;
                // Size 3 together with the three names proves there is no other field. The names
                // must be tested before the lookups, since operator[] on a const JSON object
                // requires the key to exist.
                const bool ok = entry.is_object() && entry.size() == 3 && entry.contains("Block") &&
                                entry.contains("Top") && entry.contains("Bottom") &&
                                ReadColour(entry["Block"], bp.blockColor) &&
                                ReadColour(entry["Top"], bp.TopColor) &&
                                ReadColour(entry["Bottom"], bp.BottomColor);
                if (!ok) {
                    top.Fail("BackgroundPalette",
                             "each entry is {\"Block\", \"Top\", \"Bottom\"} colours such as \"#3E8EDE\"");
                    break;
                }
                out.BackgroundPalette.colors.push_back(bp);
            }
        }
    }
    RejectOthers(top, root, {"Items", "Colours", "LockedColours", "SpinPrice", "BackgroundPalette"});
    if (top.Ok() && out.Items.size() != kItemCategoryCount) {
        top.Fail("Items", "expected the six categories hair, hair clips, hats, clothes, arm pads, leg pads");
    }
    if (top.Ok() && out.Colours.size() != kColourCategoryCount) {
        top.Fail("Colours", "expected the two categories hair colour and clothes colour");
    }
    // Indexing Colours relies on the category count checked just above, so this test has to stay
    // after it. The two arrays are matched by position, one flag per clothes colour.
    if (top.Ok() && out.LockedColours.size() != out.Colours[kClothesColour].colors.size()) {
        top.Fail("LockedColours", "needs one entry per clothes colour");
    }
    if (top.Ok() && out.SpinPrice < 0) {
        top.Fail("SpinPrice", "must not be negative");
    }
    if (!top.Ok()) {
        return fail(*top.Error());
    }
    return out;
}

Vond::Managers::SavedValueCheck::Rules Catalogue::SavedValueRules() const {
    Vond::Managers::SavedValueCheck::Rules rules;
    // A chosen id past its list would dress the athlete in a model that does not exist.
    for (const ItemDataList& list : Items) {
        // A list of 8 items with a free first one gives the numbers -1, 7 and 0. The last is the
        // same fallback GetSelectedIndex uses, and -1 is allowed because Deselect writes it.
        const int last = static_cast<int>(list.shopItems.size()) - 1;
        rules.ints.push_back({list.selectedPPref, -1, last, list.isFirstOneAlwaysBought ? 0 : -1});
    }
    for (const ColorDataList& list : Colours) {
        // The lowest value is 0 here, as colours cannot be deselected. Parse guarantees at least
        // one colour, so the upper bound is not below it.
        rules.ints.push_back({list.selectedPPref, 0, static_cast<int>(list.colors.size()) - 1, 0});
    }
    for (std::size_t i = 0; i < LockedColours.size(); ++i) {
        rules.ints.push_back({Vond::Managers::SavedKeys::UnlockedColourKey(static_cast<int>(i)), 0, 1, 0});
    }
    return rules;
}

std::optional<Catalogue> Catalogue::Load(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / kFileName;
    std::ifstream in(path);
    if (!in) {
        Engine::Log::Error("The catalogue " + path.string() + " cannot be read");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    std::optional<Catalogue> catalogue = Parse(text.str(), path.string(), &error);
    if (!catalogue) {
        Engine::Log::Error(error);
    }
    return catalogue;
}

// The catalogue belongs to the current runtime, not to the process, so a reference should not be
// carried over to another runtime.
Catalogue& Catalogue::Shared() {
    return Engine::Runtime::Current().Get<CatalogueAsset>().Get();
}

CatalogueAsset::CatalogueAsset(Engine::Runtime& runtime) : runtime(runtime) {}

// Reads the file on first use and keeps the result. `loaded` is set only after a successful read,
// so a call that threw leaves the next one to try again.
Catalogue& CatalogueAsset::Get() {
    if (!loaded) {
        std::optional<Catalogue> read =
            Catalogue::Load(runtime.Get<Vond::Managers::AssetRoot>().Folder("customisation"));
        if (!read) {
            // The app checks the file before it starts; a test that gets here has no assets.
            throw std::runtime_error("the catalogue cannot be used (see the error above)");
        }
        catalogue = std::move(*read);
        loaded = true;
        Prepare();
    }
    return catalogue;
}

// Replaces the contents in place and marks them loaded, so a later Get does not read the file.
// References to the catalogue stay valid, but pointers to its old items and colours do not.
void CatalogueAsset::Set(Catalogue value) {
    catalogue = std::move(value);
    loaded = true;
    Prepare();
}

void CatalogueAsset::Prepare() {
    // Ids and keys first, so every reader (the athletes' looks before any screen) sees them. The free
    // first items are marked owned by the outfit panel, not here: a match writes no outfit keys.
    for (ItemDataList& list : catalogue.Items) {
        // AssignIds rather than Initialize, which would also write the free item's owned flag to
        // the store.
        list.AssignIds();
    }
    for (ColorDataList& list : catalogue.Colours) {
        // Initialize is fine for colours, as it only sets ids and keys in memory.
        list.Initialize();
    }
}

} // namespace Vond::Customisation
