#include "game/character/coverage/CoverageCount.h"

#include "engine/log/Debug.h"
#include "game/character/coverage/PixelCounting.h"

#include <algorithm>
#include <string>

void CoverageCount::SetTarget(std::shared_ptr<const engine::Texture2D> texture)
{
    // The pending count reads the old target: it finishes before that can go, and nobody hears of it.
    Drop();
    // Level art painted on demand is painted again by whoever reads it next: the customers
    // after this one do not keep its pixels.
    if (m_Target && m_Target != texture)
        m_Target->ReleasePaintedPixels();
    m_Target = std::move(texture);
    m_Alive = float(PixelCounting::Alive(PixelsOf(m_Target)));
    if (m_Alive == 0.f)
        engine::Debug::LogWarning(std::string(m_Measure) + ": the target " +
                                  (m_Target ? m_Target->Name() : "(none)") +
                                  " has no pixels to paint; its progress stays 0");
}

bool CoverageCount::Begin(std::shared_ptr<const engine::Texture2D> mask)
{
    if (m_Pending)
        return false;
    m_Mask = std::move(mask);
    m_Pending = m_Report = true;
    const size_t target = PixelsOf(m_Target).size(), painted = PixelsOf(m_Mask).size();
    if (target != painted)
        engine::Debug::LogWarning(std::string(m_Measure) + ": the target has " + std::to_string(target / 4) +
                                  " pixels and the mask " + std::to_string(painted / 4) +
                                  "; counting over the fewer");
    return true;
}

bool CoverageCount::Finish()
{
    if (!m_Pending || !m_Handle.IsCompleted())
        return false;
    m_Handle.Complete();
    m_Pending = false;
    m_Mask.reset();
    const bool report = m_Report;
    m_Report = false;
    return report;
}

void CoverageCount::Drop()
{
    if (!m_Pending)
        return;
    m_Handle.Complete();
    m_Pending = m_Report = false;
    m_Mask.reset();
}

std::span<const std::uint8_t> CoverageCount::TargetView() const
{
    const auto view = PixelsOf(m_Target);
    return view.first(std::min(view.size(), PixelsOf(m_Mask).size()));
}

std::span<const std::uint8_t> CoverageCount::MaskView() const
{
    const auto view = PixelsOf(m_Mask);
    return view.first(std::min(view.size(), PixelsOf(m_Target).size()));
}
