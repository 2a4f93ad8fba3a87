#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/content/CustomerLooks.h"
#include "game/core/CharactersData.h"

#include <memory>

// The customer templates, built by code from the looks: one inactive template per look under a
// holder kept across scene loads, so Instantiate makes a live customer of it. A look's template
// is built the first time its tone is asked for it (`CharacterTone::character`). A template's root
// carries CharacterModelRefs and the animator ("TTG_sitidle", "StandStill"); its "Controls"
// child the hub, the outfit and the animation events; its "Model" child (scaled by
// CustomerLayout::ModelScale) the body, clothes and the head bone with the face, eyes, eyebrow
// rig, hair and glasses.
class CustomerTemplates
{
public:
    struct Set
    {
        std::shared_ptr<CharactersData> normal;
        std::shared_ptr<CharactersData> vip;
        engine::Ref<engine::GameObject> holder;
    };

    // Every look's tone, each building its template when first asked, and the numbered outfit
    // textures registered.
    static Set Build();
    // The tone of one look (kept for the process, as the looks are) whose template is built
    // under `parent`; none once `parent` is gone.
    static CharacterTone Tone(const CustomerLooks::Look& look, bool vip, engine::Transform* parent);
    // One look's template under `parent`.
    static engine::GameObject* BuildTemplate(const CustomerLooks::Look& look, bool vip, engine::Transform* parent);
    // The holder the templates live under: inactive, kept across scene loads.
    static engine::GameObject* MakeHolder();
};
