#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/storage/StoragePaths.h"

#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    int frames = -1;
    bool headless = false;
    for (int i = 1; i < argc; ++i)
    {
        std::string arg = argv[i];
        if (arg == "--headless")
            headless = true;
        else if (arg == "--frames" && i + 1 < argc)
            frames = std::atoi(argv[++i]);
        else if (arg == "--data-dir" && i + 1 < argc)
            engine::StoragePaths::SetDataFolder(argv[++i]);
    }
    (void)headless;
    engine::Engine engine;
    for (int i = 0; frames < 0 ? i < 300 : i < frames; ++i)
        engine.Tick(1.f / 30.f);
    return 0;
}
