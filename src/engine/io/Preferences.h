#pragma once
// The player's preferences: integer and float values by key, kept in
// "preferences.json" in the data folder.
//
//   int layout = eng::Preferences::getInt("defaultNo");   // 0 when absent
//   eng::Preferences::setFloat("sliderValue", 0.6f);
//
// Every change is written at once (atomically), so nothing is lost when the
// app is closed or killed. A file that cannot be read as preferences is kept
// aside under "preferences.json.damaged-<time>" and the store starts empty;
// it is never written over.
#include <string>

namespace eng {

class Preferences {
public:
    // A missing key, or one that holds the other type, reads as the default.
    // A float read also accepts a whole number that was written by hand.
    static int getInt(const std::string& key, int defaultValue = 0);
    static float getFloat(const std::string& key, float defaultValue = 0);
    static void setInt(const std::string& key, int value);
    // Values that are not finite are refused (the file could not hold them).
    static void setFloat(const std::string& key, float value);
    static bool hasKey(const std::string& key);
    static void deleteKey(const std::string& key);
    static void deleteAll();

    // Writes pending changes (after a failed write); true when the file is
    // up to date.
    static bool save();

    // Changes made while a Batch lives are written together when the last
    // one ends, in one atomic write: a set of keys that belong together (a
    // whole layout) is on disk either all of it or not at all.
    //
    //   { eng::Preferences::Batch batch; setInt(...); setFloat(...); }
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };
    // Forgets what is in memory and reads the file again on next use, as a
    // new start of the app would.
    static void reload();
    // The file of the current data folder.
    static std::string filePath();
};

}  // namespace eng
