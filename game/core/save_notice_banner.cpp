#include "game/core/save_notice_banner.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "game/core/language_manager.h"
#include "game/core/text_ids.h"

namespace game {
using namespace engine;

int SaveNoticeBanner::TextIdFor(SaveStatus status) {
    switch (status) {
        case SaveStatus::Ok:
            return -1;
        case SaveStatus::MovedForeign:
            return kTextSaveMovedForeign;
        case SaveStatus::MovedDamaged:
            return kTextSaveMovedDamaged;
        case SaveStatus::ReadOnly:
            return kTextSaveReadOnly;
        case SaveStatus::InUse:
            return kTextSaveInUse;
        case SaveStatus::Unavailable:
            return kTextSaveUnavailable;
    }
    return -1;
}

void SaveNoticeBanner::Start() {
    std::optional<SaveNotice> notice = SaveStore::TakeNotice();
    GameObject* shown = panel.get();
    TextLanguageScript* sentence = message.get();
    if (!notice || shown == nullptr || sentence == nullptr) {
        Destroy(gameObject());
        return;
    }
    // The player may not have seen the main menu yet: the notice stays over the next scenes too.
    DontDestroyOnLoad(gameObject());
    sentence->id = TextIdFor(notice->status);
    if (Text* d = detail.get()) d->SetText(notice->detail);
    shown->SetActive(true);  // the sentence takes its text in the current language as it appears
    shownLanguage_ = LanguageManager::CurrentLanguage();
}

void SaveNoticeBanner::Update() {
    // A first launch picks its language after the notice is up.
    int language = LanguageManager::CurrentLanguage();
    if (language == shownLanguage_) return;
    shownLanguage_ = language;
    if (TextLanguageScript* sentence = message.get()) sentence->ChangeText();
}

void SaveNoticeBanner::Close() {
    Destroy(gameObject());
}

}  // namespace game
