#pragma once

namespace engine
{
class Scene;
}

// Scene 0: the service objects, then the loading canvas (a canvas group over a backdrop, the
// title and a filled bar) with the loading component, which brings up the game scene.
class LoadingSceneContent
{
public:
    static constexpr int kBuildIndex = 0;
    // Over the game's screens, under the advert screen and the consent dialog.
    static constexpr int kSortingOrder = 1000;

    static void Build(engine::Scene& scene);
};
