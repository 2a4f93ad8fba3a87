/*
 * Judges an autoplay run from three feeds: what each frame shows, the lines of the events record,
 * and the stored progress. Begin has to come first, since it wipes the object and seeds the
 * totals. Hear turns record lines into expected values and only notes a broken order of events;
 * CheckAlways reports that fault later. A money line must therefore be heard before the stored
 * money it explains is checked.
 */
#include "game/content/autoplay/BotWatchdog.h"

#include <bit>
#include <cmath>

void BotWatchdog::Begin(const Stored& start, unsigned galleryFiles)
{
    *this = BotWatchdog();
    // The seeds follow the reset above, which clears the counts, the noted fault and the stillness
    // timer of an earlier run.
    m_Start = m_Highest = start;
    m_GalleryStart = galleryFiles;
    m_CashFromRecord = start.cash;
    m_DiamondsFromRecord = start.diamonds;
}

bool BotWatchdog::Observe(double time, const std::string& screen, const std::string& levelState, float toolProgress)
{
    // Progress is compared with its value at the last restart of the timer, not with the previous
    // frame, so a slow creep adds up: 0.500 to 0.506 is still, and 0.512 then counts as movement.
    // A fall counts too.
    if (!m_Started || screen != m_Screen || levelState != m_LevelState ||
        std::fabs(toolProgress - m_Progress) >= ProgressStep)
    {
        m_Started = true;
        m_Screen = screen;
        m_LevelState = levelState;
        m_Progress = toolProgress;
        m_StillSince = time;
    }
    // With the last movement at 100 s, 159 s still returns true and 160 s returns false.
    return time - m_StillSince < StuckSeconds;
}

void BotWatchdog::Hear(const nlohmann::json& line)
{
    const std::string event = line.value("event", "");
    if (event == "payout" || event == "spend")
    {
        // Amounts are added with the sign they carry, so a spend lowers the total only through a
        // negative number.
        m_CashFromRecord += line.value("cash", 0);
        m_DiamondsFromRecord += line.value("diamonds", 0);
    }
    else if (event == "level_start")
    {
        // Only the first fault is kept, as later ones are often its consequences.
        if (m_LevelOpen && !m_RecordFault)
            m_RecordFault = "level " + std::to_string(line.value("level", 0)) + " started before the previous one ended";
        if (m_PictureDue && !m_RecordFault)
            m_RecordFault = "the last VIP customer's picture was not saved to the gallery";
        m_LevelOpen = true;
    }
    else if (event == "gallery_saved")
    {
        // A picture is saved once per ended level, between its end and the next start.
        if ((m_LevelOpen || !m_LevelEndedSinceSave) && !m_RecordFault)
            m_RecordFault = "a gallery picture was saved outside a level's end";
        // A missing slot reads as -1 and becomes a fault. The mask has one bit for each of 32
        // slots, and a shift outside that range would be undefined, so the second branch tests it
        // again for when a fault is already held.
        const int slot = line.value("slot", -1);
        if ((slot < 0 || slot >= 32) && !m_RecordFault)
            m_RecordFault = "a gallery picture was saved to slot " + std::to_string(slot);
        else if (slot >= 0 && slot < 32)
            m_GallerySaved |= 1u << slot;
        ++m_GallerySaves;
        m_PictureDue = m_LevelEndedSinceSave = false;
    }
    else if (event == "level_end")
    {
        m_LevelOpen = false;
        m_LevelEndedSinceSave = true;
        // A replayed level is not counted, because CheckAtRest expects only first plays to move
        // the stored level on.
        m_PictureDue = line.value("vip", false);
        if (line.value("vip", false))
            ++m_VipServed;
        else if (!line.value("replay", false))
            ++m_NormalLevels;
    }
    else if (event == "vip_offer" && line.value("choice", "") == "skipped")
        ++m_VipSkipped;
}

std::optional<std::string> BotWatchdog::CheckAlways(const Stored& now)
{
    if (m_RecordFault)
        return m_RecordFault;
    if (now.level < m_Highest.level)
        return "the stored level fell from " + std::to_string(m_Highest.level) + " to " + std::to_string(now.level);
    if (now.vipLevel < m_Highest.vipLevel)
        return "the stored VIP number fell from " + std::to_string(m_Highest.vipLevel) + " to " +
               std::to_string(now.vipLevel);
    // Reached only when neither number fell, so these marks never go down.
    m_Highest.level = now.level;
    m_Highest.vipLevel = now.vipLevel;
    if (now.cash < 0 || now.diamonds < 0 || now.jar < 0)
        return "negative money: cash " + std::to_string(now.cash) + ", diamonds " + std::to_string(now.diamonds) +
               ", jar " + std::to_string(now.jar);
    if (now.cash != m_CashFromRecord)
        return "stored cash " + std::to_string(now.cash) + " but the record's payouts make " +
               std::to_string(m_CashFromRecord);
    if (now.diamonds != m_DiamondsFromRecord)
        return "stored diamonds " + std::to_string(now.diamonds) + " but the record's payouts make " +
               std::to_string(m_DiamondsFromRecord);
    return std::nullopt;
}

std::optional<std::string> BotWatchdog::CheckAtRest(const Stored& now) const
{
    // Starting at level 5 with three normal levels played, only 8 passes.
    if (now.level != m_Start.level + m_NormalLevels)
        return "stored level " + std::to_string(now.level) + " but " + std::to_string(m_NormalLevels) +
               " levels were completed from " + std::to_string(m_Start.level);
    // Skipped VIP offers count here as well as served customers.
    if (now.vipLevel != m_Start.vipLevel + VipCustomers())
        return "stored VIP number " + std::to_string(now.vipLevel) + " but " + std::to_string(VipCustomers()) +
               " VIP customers came from " + std::to_string(m_Start.vipLevel);
    return std::nullopt;
}

std::optional<std::string> BotWatchdog::CheckGallery(unsigned galleryFiles) const
{
    // Saving over a slot that was already filled changes nothing: start slots 0 and 1 plus saves
    // to 1 and 2 expect 0, 1 and 2.
    const unsigned expected = m_GalleryStart | m_GallerySaved;
    if (galleryFiles == expected)
        return std::nullopt;
    // The message gives counts only, so two equal numbers mean that different slots are filled.
    return "the gallery holds " + std::to_string(std::popcount(galleryFiles)) + " slot files but the record makes " +
           std::to_string(std::popcount(expected));
}
