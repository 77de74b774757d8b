#pragma once
// Reads the recipe language (see docs/sound.md) into a Recipe. Every error
// names the file and line and says what was expected.
#include <string>
#include <vector>

#include "tools/synth/Recipe.h"

namespace synth {

class RecipeParser {
public:
    // file is only used in messages and kept in the recipe.
    static Recipe parse(const std::string& text, const std::string& file);
    static Recipe parseFile(const std::string& path);

    // "C4" is 60, "A4" 69, "C#4"/"Db4" 61; -1 when the text is not a note.
    static int noteNumber(const std::string& text);

private:
    RecipeParser(const std::string& file) { recipe_.file = file; }
    void line(std::vector<std::string> words);
    void header(const std::string& kind);
    bool global(const std::string& key, const std::vector<std::string>& args);
    bool structure(const std::string& key, const std::vector<std::string>& args);
    bool layerWord(const std::string& key, const std::vector<std::string>& args);
    void patternRow(const std::string& channel, const std::vector<std::string>& args);
    void endPattern();
    void finish();

    Layer& currentLayer(const std::string& key);
    Step step(const std::string& token);
    double number(const std::string& text, const std::string& what, double lo, double hi);
    void want(const std::vector<std::string>& args, size_t least, size_t most, const std::string& usage);
    [[noreturn]] void fail(const std::string& message) const;

    Recipe recipe_;
    int line_ = 0;
    int songLine_ = 0;
    bool headerSeen_ = false;
    // Which layers the next layer words change: the sound's, or an instrument's.
    std::vector<Layer>* layers_ = nullptr;
    Pattern* pattern_ = nullptr;
    std::map<std::string, int> rowLine_;  // last line of each row of the open pattern
};

}  // namespace synth
