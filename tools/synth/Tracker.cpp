/*
 * Flattens the song by walking all of it once per channel, so events come out grouped by channel
 * while step numbers run on across patterns. Both functions dereference the pattern they look up,
 * so a song entry must name an existing one.
 */
#include "tools/synth/Tracker.h"

namespace synth {

int songSteps(const Recipe& r) {
    int n = 0;
    for (const SongEntry& e : r.song) n += r.pattern(e.pattern)->steps;
    return n;
}

std::vector<TrackerEvent> trackerEvents(const Recipe& r) {
    std::vector<TrackerEvent> out;
    for (const Channel& ch : r.channels) {
        int at = 0;
        // Kept across song entries, so a tie opening a pattern lengthens the previous pattern's
        // note; a note followed by two ties gets length 3.
        long open = -1;  // index of the note that a "-" holds on
        for (const SongEntry& e : r.song) {
            const Pattern& p = *r.pattern(e.pattern);
            auto row = p.rows.find(ch.name);
            for (int i = 0; i < p.steps; ++i, ++at) {
                Step s = row == p.rows.end() ? Step{} : row->second[static_cast<size_t>(i)];
                if (s.kind == Step::Tie) {
                    if (open >= 0) ++out[static_cast<size_t>(open)].length;
                    continue;
                }
                open = -1;
                if (s.kind == Step::Rest) continue;
                TrackerEvent ev{ch.name, ch.instrument, at, 1, -1, s.velocity};
                if (s.kind == Step::Note) ev.midi = s.midi + e.transpose;
                if (!s.instrument.empty()) ev.instrument = s.instrument;
                open = static_cast<long>(out.size());
                out.push_back(ev);
            }
        }
    }
    return out;
}

}  // namespace synth
