#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// The autoplay run's two alarms. Stuck: nothing the player could see moved (tool progress, the
// screen, the level's state) for StuckSeconds of game time. Broken: a rule of the stored
// progress failed. It only looks: the bot feeds it what it reads and what the record says.
class BotWatchdog
{
public:
    static constexpr double StuckSeconds = 60.0;
    // Progress that creeps by less than this is no progress.
    static constexpr float ProgressStep = 0.01f;

    // What the stored progress holds now.
    struct Stored
    {
        int level = 1;
        int vipLevel = 1;
        int cash = 0;
        int diamonds = 0;
        int jar = 0;
    };

    // The stored values when the run began; the record's totals count from them. `galleryFiles`
    // has bit n set when the gallery's slot n holds a file.
    void Begin(const Stored& start, unsigned galleryFiles = 0);

    // One frame of what the bot sees; returns true while things move or the wait is short.
    bool Observe(double time, const std::string& screen, const std::string& levelState, float toolProgress);
    double StillSince() const { return m_StillSince; }

    // A line of the events record: level starts and ends, money and VIP choices.
    void Hear(const nlohmann::json& line);
    // The rules that hold every frame: no stored number falls, nothing goes negative, the
    // record's money agrees with the stored money. Empty when they hold.
    std::optional<std::string> CheckAlways(const Stored& now);
    // The rules that hold between customers (the lobby): the stored level and VIP numbers equal
    // the start plus what the record says was played.
    std::optional<std::string> CheckAtRest(const Stored& now) const;
    // Between customers: the gallery's slot files are those of the start plus the slots the
    // record says were saved.
    std::optional<std::string> CheckGallery(unsigned galleryFiles) const;

    int NormalLevelsPlayed() const { return m_NormalLevels; }
    int VipCustomers() const { return m_VipServed + m_VipSkipped; }
    int VipServed() const { return m_VipServed; }
    int VipSkipped() const { return m_VipSkipped; }
    int GallerySaves() const { return m_GallerySaves; }

private:
    Stored m_Start;
    Stored m_Highest;
    int m_CashFromRecord = 0;
    int m_DiamondsFromRecord = 0;
    int m_NormalLevels = 0;
    int m_VipServed = 0;
    int m_VipSkipped = 0;
    bool m_LevelOpen = false;
    unsigned m_GalleryStart = 0;
    unsigned m_GallerySaved = 0;
    int m_GallerySaves = 0;
    // A VIP customer's level has ended and her picture is not saved yet.
    bool m_PictureDue = false;
    bool m_LevelEndedSinceSave = false;
    std::optional<std::string> m_RecordFault;

    double m_StillSince = 0.0;
    std::string m_Screen;
    std::string m_LevelState;
    float m_Progress = 0.f;
    bool m_Started = false;
};
