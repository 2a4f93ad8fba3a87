/*
 * Points the process-wide storage paths at a fresh temporary folder for each test and resets them
 * afterwards, so tests can't see each other's files.
 */
#pragma once
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "engine/storage/StoragePaths.h"

#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

// Each test gets its own data and resources folders, removed afterwards.
class StorageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static std::atomic<int> counter{0};
        // The process id separates test programs running at the same time, the counter separates
        // tests within one.
        m_Folder = std::filesystem::temp_directory_path() /
                   ("salon-storage-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(ResourcesFolder());
        engine::StoragePaths::SetDataFolder(m_Folder);
        engine::StoragePaths::SetResourcesFolder(ResourcesFolder());
    }

    void TearDown() override
    {
        // The store is closed while its folder still exists; deletion comes last.
        engine::PlayerPrefs::Close();
        engine::Resources::Clear();
        engine::StoragePaths::SetDataFolder({});
        engine::StoragePaths::SetResourcesFolder({});
        std::error_code error;
        // With an error code, a failed removal doesn't throw.
        std::filesystem::remove_all(m_Folder, error);
    }

    const std::filesystem::path& Folder() const { return m_Folder; }
    std::filesystem::path ResourcesFolder() const { return m_Folder / "resources"; }
    std::filesystem::path PrefsFile() const { return m_Folder / "prefs.sqlite"; }

private:
    std::filesystem::path m_Folder;
};
