/*
 * Turns won matches into rounds of a saved knock-out and paints the result on a fixed set of
 * widgets. Each slot has two saved values, a country name and a red-line flag, beside one counter
 * for the round reached. A win goes through LevelUpTournament, which writes the pairings and the
 * new counter to the store, then RefreshTournament reads them back, so painting depends on the
 * store and not on what was shown before. Initialize must run first: it gathers the slots, their
 * colours and the full country list that drawing, clearing and the flag lookup rely on.
 */
#include "game/league/tournament/TournamentController.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/routine/RoutineWait.hpp"
#include "engine/routine/Routines.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/frame/prefs/SavedKeys.hpp"
#include "game/frame/prefs/SavedSettings.hpp"

#include <algorithm>
#include <limits>

namespace Vond::Managers::Menu {

namespace {

namespace Keys = Vond::Managers::SavedKeys;

constexpr float kOpenSeconds = 0.25f;
constexpr float kCloseSeconds = 0.2f;
constexpr float kPulseScale = 1.15f;
constexpr float kPulseSeconds = 0.75f;

Engine::PrefsStore& Store() {
    return Vond::Managers::SavedSettings::Store();
}

// The flag saved beside a slot's name: 1 marks a team that was knocked out, 0 one still standing.
std::string RedLine(const std::string& key) {
    return key + Keys::kTournamentRedLineSuffix;
}

// The image on the parent of a slot's name text: the part that is tinted.
Engine::Ui::Image* SlotImage(TournamentInfo* slot) {
    // Any link may be missing, an unset slot or text or a parent without an image, and the answer
    // is then null, which callers must check.
    Engine::Ui::Text* text = slot ? slot->CountryNameText.Get() : nullptr;
    Engine::Object* parent = text ? text->Owner().Parent() : nullptr;
    return parent ? parent->GetComponent<Engine::Ui::Image>() : nullptr;
}

} // namespace

void TournamentController::Initialize() {
    if (initialized) {
        return;
    }
    initialized = true;
    // Keeps the whole list before StartGame can run, because FirstSetCountry erases names from
    // CountryNames as it draws them. CountryNames must therefore be filled before this call.
    countryNamesNext = CountryNames;
    for (auto* list : {&DownLevel0, &UpLevel0, &DownLevel1, &UpLevel1, &DownLevel2, &UpLevel2}) {
        for (const auto& slot : *list) {
            // Unset slots are kept as null entries, so that allSlots and slotColours stay matched
            // by index.
            allSlots.push_back(slot.Get());
        }
    }
    for (const auto& slot : {DownLevel3, UpLevel3, FinalInfo}) {
        allSlots.push_back(slot.Get());
    }
    // The colours are taken here, before Mark can tint anything. A slot without an image records
    // white only to hold its place.
    for (TournamentInfo* slot : allSlots) {
        Engine::Ui::Image* image = SlotImage(slot);
        slotColours.push_back(image ? image->color : glm::vec4(1.0f));
    }
    HideAtOnce();
    // Has to follow the two loops above: a new draw ends in ClearScreen, which walks allSlots and
    // slotColours.
    StartGame();
    if (auto* hub = MainManager::Instance()) {
        levelLoaded = hub->GetEventManager()->Listen(
            EventTypes::LevelLoaded, Events::Listener::Of<&TournamentController::StartGame>(this));
    }
}

void TournamentController::StartGame() {
    // A ladder in play is kept as it stands, at its saved level. Only an unreadable one falls
    // through to a new draw, which also puts the level back to 0.
    if (Store().GetInt(Keys::kTournamentStart, 0) != 0) {
        if (LadderReadable()) {
            return;
        }
        Engine::Log::Warning("The saved tournament ladder cannot be read; drawing a new one");
    }
    Store().SetInt(Keys::kTournamentStart, 1);
    Store().SetInt(Keys::kTournamentLevel, 0);
    FirstSetCountry();
}

// Checks the fifteen stored names of the first round against the full country list. Later rounds
// hold copies of these names, so they are not checked. Index s runs over both halves: 3 is lower
// slot 3 and 11 is upper slot 3.
bool TournamentController::LadderReadable() const {
    for (int s = 0; s < 16; ++s) {
        const bool upper = s >= 8;
        const int slot = upper ? s - 8 : s;
        if (!upper && slot == 0) {
            continue; // the player's, never stored
        }
        const std::string name = Store().GetString(Keys::TournamentSlotKey(upper, 0, slot));
        if (std::find(countryNamesNext.begin(), countryNamesNext.end(), name) == countryNamesNext.end()) {
            return false;
        }
    }
    return true;
}

void TournamentController::FirstSetCountry() {
    // Refills the list that the previous draw emptied, so every country can be drawn again.
    CountryNames = countryNamesNext;
    for (std::size_t p = 0; p < CountryNames.size(); ++p) {
        // The country's name is itself the key, and its value is the place in the list.
        // GetEnemyFlag reads it to find the flag.
        Store().SetInt(CountryNames[p], static_cast<int>(p));
    }
    std::vector<std::string> drawn;
    Engine::Random& random = GetRuntime().GetRandom();
    for (int i = 0; i < 15 && !CountryNames.empty(); ++i) {
        const int at = random.Range(0, static_cast<int>(CountryNames.size()));
        drawn.push_back(CountryNames[static_cast<std::size_t>(at)]);
        // Erasing the drawn name keeps a country from appearing twice in one ladder.
        CountryNames.erase(CountryNames.begin() + at);
    }
    std::size_t next = 0;
    // Writes level 0 only. Keys of later levels may still hold the last ladder's names until
    // PlayPair overwrites them, and RefreshTournament does not paint past the current level.
    auto place = [&](bool upper, int slot) {
        const std::string key = Keys::TournamentSlotKey(upper, 0, slot);
        // With fewer than fifteen names to draw from, the remaining slots are stored empty.
        Store().SetString(key, next < drawn.size() ? drawn[next] : std::string());
        Store().SetInt(RedLine(key), 0);
        ++next;
    };
    // Starts at 1 because slot 0 is the player's. The first name drawn becomes lower slot 1, the
    // first opponent; the eighth becomes upper slot 0 and the fifteenth upper slot 7.
    for (int s = 1; s < 8; ++s) {
        place(false, s);
    }
    for (int s = 0; s < 8; ++s) {
        place(true, s);
    }
    ClearScreen();
}

void TournamentController::ClearScreen() {
    // The screen outlives a ladder: what the last one showed goes with it.
    animation.Stop();
    if (Engine::Object* object = animated.Get()) {
        object->SetLocalScale(glm::vec3(1.0f));
    }
    animated.Reset(nullptr);
    for (std::size_t i = 0; i < allSlots.size(); ++i) {
        TournamentInfo* slot = allSlots[i];
        if (!slot) {
            continue;
        }
        if (Engine::Object* line = slot->RedLineObject.Get()) {
            line->SetActive(false);
        }
        if (Engine::Ui::Text* text = slot->CountryNameText.Get()) {
            text->text.clear();
        }
        if (Engine::Ui::Image* image = SlotImage(slot)) {
            // Takes back the yellow that Mark left on the player's slots.
            image->color = slotColours[i];
        }
    }
}

// Levels 0 to 2 have a list per half. Level 3 has a single slot per half and gets null here, so
// callers must handle the final before they dereference the result.
std::vector<Engine::Ref<TournamentInfo>>* TournamentController::Slots(bool upperHalf, int level) {
    switch (level) {
    case 0:
        return upperHalf ? &UpLevel0 : &DownLevel0;
    case 1:
        return upperHalf ? &UpLevel1 : &DownLevel1;
    case 2:
        return upperHalf ? &UpLevel2 : &DownLevel2;
    default:
        return nullptr;
    }
}

// Plays slot a against a + 1, where a is even, and moves the winner to slot a / 2 of the next
// level. With level 0 and a = 6, a draw of 1 lets slot 6 win: slot 7 gets the red line and the
// name from slot 6 goes to level 1, slot 3.
void TournamentController::PlayPair(bool upperHalf, int level, int a) {
    const int c = GetRuntime().GetRandom().Range(0, 2);
    const int winner = c == 1 ? a : a + 1;
    const int loser = c == 1 ? a + 1 : a;
    Store().SetInt(RedLine(Keys::TournamentSlotKey(upperHalf, level, loser)), 1);
    const std::string up = Keys::TournamentSlotKey(upperHalf, level + 1, a / 2);
    Store().SetString(up, Store().GetString(Keys::TournamentSlotKey(upperHalf, level, winner)));
    // The key may still hold a 1 from an earlier ladder, which would strike out a team that has
    // just advanced.
    Store().SetInt(RedLine(up), 0);
}

void TournamentController::LevelUpTournament() {
    const int level = Store().GetInt(Keys::kTournamentLevel, 0);
    if (level == 0 || level == 1) {
        // Slots per half: 8 at level 0 and 4 at level 1.
        const int slots = 8 >> level;
        for (int a = 0; a < slots; a += 2) {
            PlayPair(true, level, a);
        }
        Store().SetInt(RedLine(Keys::TournamentSlotKey(false, level, 1)), 1); // the player beat them
        // Starts at 2 because the pair 0 and 1 is the player's own match. Nothing is copied
        // upwards for it, since the player's name is not stored.
        for (int a = 2; a < slots; a += 2) {
            PlayPair(false, level, a);
        }
    } else if (level == 2) {
        // The last pair of the upper half decides the finalist, stored as upper slot 0 of level 3.
        // At level 3 itself no pairing is written; RefreshTournament strikes out the beaten
        // finalist.
        PlayPair(true, 2, 0);
        Store().SetInt(RedLine(Keys::TournamentSlotKey(false, 2, 1)), 1);
    }
    // Past the final every further call still counts, but the store's int never wraps.
    const int next = level < std::numeric_limits<int>::max() ? level + 1 : level;
    // Must be stored before the refresh, which reads the level from the store.
    Store().SetInt(Keys::kTournamentLevel, next);
    // Comes before the tier is raised, so a won final is still shown with the pictures of the tier
    // it was won in.
    RefreshTournament();
    if (next > kLevels - 1) {
        const int tier = Store().GetInt(Keys::kTournamentTier, 0);
        Store().SetInt(Keys::kTournamentTier, tier < std::numeric_limits<int>::max() ? tier + 1 : tier);
        // Lets the next StartGame draw a new ladder. Until then the level stays past the final,
        // and the finished ladder can still be painted.
        Store().SetInt(Keys::kTournamentStart, 0);
    }
}

void TournamentController::ShowSlot(TournamentInfo* slot, const std::string& key) {
    if (!slot) {
        return;
    }
    if (Engine::Ui::Text* text = slot->CountryNameText.Get()) {
        text->text = Store().GetString(key);
    }
    // Lines are only switched on here; ClearScreen switches them off when a new ladder is drawn.
    if (Store().GetInt(RedLine(key), 0) == 1) {
        StrikeOut(slot);
    }
}

void TournamentController::StrikeOut(TournamentInfo* slot) {
    if (Engine::Object* line = slot ? slot->RedLineObject.Get() : nullptr) {
        line->SetActive(true);
    }
}

// Expects a level from 0 to 3, as the lists from Slots are dereferenced unchecked.
void TournamentController::RefreshLevel(int level) {
    if (level == 3) {
        if (TournamentInfo* slot = DownLevel3.Get()) {
            if (Engine::Ui::Text* text = slot->CountryNameText.Get()) {
                text->text = kPlayerCountry;
            }
        }
        ShowSlot(UpLevel3.Get(), Keys::TournamentSlotKey(true, 3, 0));
        return;
    }
    const auto& lower = *Slots(false, level);
    for (std::size_t i = 0; i < lower.size(); ++i) {
        // The player's slot has no saved name, so its text comes from the constant.
        if (i == 0) {
            if (TournamentInfo* slot = lower[0].Get()) {
                if (Engine::Ui::Text* text = slot->CountryNameText.Get()) {
                    text->text = kPlayerCountry;
                }
            }
            continue;
        }
        ShowSlot(lower[i].Get(), Keys::TournamentSlotKey(false, level, static_cast<int>(i)));
    }
    const auto& upper = *Slots(true, level);
    for (std::size_t i = 0; i < upper.size(); ++i) {
        ShowSlot(upper[i].Get(), Keys::TournamentSlotKey(true, level, static_cast<int>(i)));
    }
}

void TournamentController::RefreshTournament() {
    if (auto* info = Info.Get()) {
        const auto paint = [](Engine::Ui::Image* image, const Vond::LeagueSystem::TierPicture& picture) {
            if (image) {
                image->sprite = picture.Sprite;
                image->color = picture.Colour;
            }
        };
        paint(TournamentLigImage.Get(), info->GetLigSprite());
        paint(TournamentLigBackgroundImage.Get(), info->GetLigBackground());
        paint(TournamentCupImage.Get(), info->GetCupSprite());
        if (Engine::Ui::Text* text = TournamentLigText.Get()) {
            text->text = info->GetTierName();
        }
    }
    const int level = Store().GetInt(Keys::kTournamentLevel, 0);
    // Levels 0 to 3 are the round being played and 4 means the final is won. Outside that range
    // the tier pictures are updated but the slots are left as they are.
    if (level < 0 || level > kLevels) {
        return;
    }
    // Repaints the rounds already played too: level 2 paints 0, 1 and 2, while level 4 is capped
    // at 3.
    for (int l = 0; l <= std::min(level, kLevels - 1); ++l) {
        RefreshLevel(l);
    }
    if (level == kLevels) {
        StrikeOut(UpLevel3.Get());
        TournamentInfo* champion = FinalInfo.Get();
        Engine::Ui::Text* text = champion ? champion->CountryNameText.Get() : nullptr;
        if (text) {
            text->text = kPlayerCountry;
            NameAnimation(text->Owner());
        }
        return;
    }
    // The player always stands in slot 0 of the lower half, so each lower list needs at least one
    // entry.
    TournamentInfo* current = level == kLevels - 1 ? DownLevel3.Get() : (*Slots(false, level))[0].Get();
    Mark(current);
}

// Tints and pulses the whole slot through the text's parent, while the champion's text pulses on
// its own. Slots marked in earlier rounds keep the tint until ClearScreen.
void TournamentController::Mark(TournamentInfo* slot) {
    Engine::Ui::Text* text = slot ? slot->CountryNameText.Get() : nullptr;
    Engine::Object* parent = text ? text->Owner().Parent() : nullptr;
    if (!parent) {
        return;
    }
    if (auto* image = parent->GetComponent<Engine::Ui::Image>()) {
        image->color = YellowColor;
    }
    NameAnimation(*parent);
}

void TournamentController::NameAnimation(Engine::Object& target) {
    // One slot pulses at a time: the player's current one.
    animation.Stop();
    if (Engine::Object* previous = animated.Get(); previous && previous != &target) {
        // Stopping the routine only prevents further pulses. The scale tween it has started must
        // be killed as well, or it would go on changing the old slot after its scale is reset.
        GetRuntime().Get<Engine::Tweens>().Kill(*previous);
        previous->SetLocalScale(glm::vec3(1.0f));
    }
    animated.Reset(&target);
    animation =
        GetRuntime().Get<Engine::Routines>().Start(*this, Pulse(Engine::Ref<Engine::Object>(&target)));
}

// Grows for 0.75 seconds and shrinks for 0.75, over and over, until the routine is stopped or the
// target is gone. The target is fetched again after each wait because it may be destroyed
// meanwhile.
Engine::Routine TournamentController::Pulse(Engine::Ref<Engine::Object> target) {
    while (Engine::Object* object = target.Get()) {
        Engine::Tweens::Scale(*object, kPulseScale, kPulseSeconds).SetEase(Engine::Ease::Linear);
        co_await Engine::WaitSeconds(kPulseSeconds);
        object = target.Get();
        if (!object) {
            co_return;
        }
        Engine::Tweens::Scale(*object, 1.0f, kPulseSeconds).SetEase(Engine::Ease::Linear);
        co_await Engine::WaitSeconds(kPulseSeconds);
    }
}

std::string TournamentController::GetEnemyFlag() const {
    const int level = Store().GetInt(Keys::kTournamentLevel, 0);
    // Up to level 2 the opponent is the player's neighbour, lower slot 1. From level 3 on it is
    // the finalist of the upper half.
    const std::string key = level == 0   ? Keys::TournamentSlotKey(false, 0, 1)
                            : level == 1 ? Keys::TournamentSlotKey(false, 1, 1)
                            : level == 2 ? Keys::TournamentSlotKey(false, 2, 1)
                                         : Keys::TournamentSlotKey(true, 3, 0);
    const std::string country = Store().GetString(key);
    const int index = Store().GetInt(country, -1);
    // The saved place counts only if the same country still stands there. If the list was
    // reordered since the draw, the index could be in range and yet give another country's flag.
    const bool stored = index >= 0 && static_cast<std::size_t>(index) < CountryFlags.size() &&
                        static_cast<std::size_t>(index) < countryNamesNext.size() &&
                        countryNamesNext[static_cast<std::size_t>(index)] == country;
    if (stored) {
        return CountryFlags[static_cast<std::size_t>(index)];
    }
    // Falls back to searching by name. The saved place is not corrected here, so the warning
    // returns on each call until a new draw rewrites it.
    const auto found = std::find(countryNamesNext.begin(), countryNamesNext.end(), country);
    if (found == countryNamesNext.end() ||
        static_cast<std::size_t>(found - countryNamesNext.begin()) >= CountryFlags.size()) {
        Engine::Log::Warning("The tournament opponent \"" + country +
                             "\" has no flag; showing a plain pennant");
        return "flag:";
    }
    Engine::Log::Warning("The saved place of \"" + country +
                         "\" is not its place in the country list; using " +
                         std::to_string(found - countryNamesNext.begin()));
    return CountryFlags[static_cast<std::size_t>(found - countryNamesNext.begin())];
}

void TournamentController::Fade(float to, float duration, bool interactable) {
    Engine::Ui::CanvasGroup* group = CanvasGroup.Get();
    if (!group) {
        return;
    }
    // Two running fades would both write the alpha. The new one starts from the present value, so
    // closing at 0.6 while still opening goes from 0.6 down to 0 without a jump.
    fade.Kill();
    Engine::Ref<Engine::Ui::CanvasGroup> target(group);
    fade = Engine::Tweens::Float(GetRuntime(), group->alpha, to, duration,
                                 [target](float alpha) {
                                     if (auto* g = target.Get()) {
                                         g->alpha = alpha;
                                     }
                                 })
               .SetUpdate(Engine::TweenUpdate::Unscaled)
               .OnComplete([target, interactable] {
                   // Input flags change only when the fade completes, so an opening ladder takes
                   // no presses before it is fully visible.
                   if (auto* g = target.Get()) {
                       g->interactable = interactable;
                       g->blocksRaycasts = interactable;
                   }
               });
}

void TournamentController::OpenTournament() {
    // Advances first, so the ladder that fades in already shows the match just won.
    LevelUpTournament();
    ShowTournament();
}

void TournamentController::ShowTournament() {
    open = true;
    Fade(1.0f, kOpenSeconds, true);
}

void TournamentController::CloseTournament() {
    // Keeps a repeated call from restarting the closing fade.
    if (!open) {
        return;
    }
    open = false;
    if (Engine::Ui::CanvasGroup* group = CanvasGroup.Get()) {
        group->interactable = false; // no second press while it fades
    }
    Fade(0.0f, kCloseSeconds, false);
}

void TournamentController::HideAtOnce() {
    // A fade left running would write its own alpha over the zero set below.
    fade.Kill();
    open = false;
    if (Engine::Ui::CanvasGroup* group = CanvasGroup.Get()) {
        group->alpha = 0.0f;
        group->interactable = false;
        group->blocksRaycasts = false;
    }
}

void TournamentController::NextLevelButtonClick() {
    if (NextLevel) {
        NextLevel();
    }
}

} // namespace Vond::Managers::Menu
