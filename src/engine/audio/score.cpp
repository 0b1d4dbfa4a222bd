/*
 * Turns the notes of a layer into strikes, each with its time, length and pitch factor. The words
 * are read once into a phrase, which is then copied for each repeat, shifted by the length of the
 * phrase.
 */
#include "engine/audio/score.h"

#include <cmath>
#include <sstream>

namespace engine {
namespace {

/// "A4" is 440 Hz; a "#" or a "b" may follow the letter.
float NoteHertz(const std::string& note) {
    // A letter's index is its distance from C in semitones: D is 2, A is 9.
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    const bool plain = note.size() == 2;
    const bool altered = note.size() == 3 && (note[1] == '#' || note[1] == 'b');
    if (!(plain || altered) || note[0] < 'A' || note[0] > 'G' || note.back() < '0' || note.back() > '8') {
        throw ContentError('"' + note + "\" is not a note");
    }
    const int alteration = plain ? 0 : (note[1] == '#' ? 1 : -1);
    // "C4" is 0 - 9 = -9 semitones from A4, about 261.6 Hz.
    const int fromA4 = static_cast<int>(kScale.find(note[0])) - 9 + alteration + 12 * (note.back() - '4');
    return 440.0f * std::exp2(static_cast<float>(fromA4) / 12.0f);
}

struct Phrase {
    std::vector<Strike> strikes;
    float seconds = 0.0f;
};

Phrase ReadNotes(const SoundLayer& layer, float stepSeconds) {
    Phrase phrase;
    // The strikes from here on belong to the latest word, and a "-" lengthens them all by a step.
    // A "." moves this past the last strike, so a "-" after it lengthens nothing.
    size_t firstRinging = 0;
    for (const std::string& bar : layer.notes) {
        std::istringstream words(bar);
        for (std::string word; words >> word; phrase.seconds += stepSeconds) {
            if (word == "-") {
                for (size_t i = firstRinging; i < phrase.strikes.size(); ++i) {
                    phrase.strikes[i].length += stepSeconds;
                }
                continue;
            }
            firstRinging = phrase.strikes.size();
            if (word == ".") continue;
            std::istringstream chord(word);
            for (std::string note; std::getline(chord, note, '+');) {
                // Measured against the end of the sweep, so that it lands on the written note: a
                // pitch of 880 to 440 with "A5" gets a factor of 2.
                const float transposition = note == "x" ? 1.0f : NoteHertz(note) / layer.pitch.back();
                phrase.strikes.push_back({phrase.seconds, layer.length, transposition});
            }
        }
    }
    return phrase;
}

}  // namespace

std::vector<Strike> Strikes(const SoundRecipe& recipe, const SoundLayer& layer) {
    const float beat = SecondsPerBeat(recipe);
    const float step = layer.step * beat;
    // Without notes the phrase is one strike that lasts a step, so repeats follow each other a
    // step apart.
    const Phrase phrase = layer.notes.empty() ? Phrase{{{0.0f, layer.length}}, step} : ReadNotes(layer, step);
    std::vector<Strike> strikes;
    for (int pass = 0; pass < layer.repeat; ++pass) {
        for (Strike strike : phrase.strikes) {
            strike.time += layer.start * beat + static_cast<float>(pass) * phrase.seconds;
            strikes.push_back(strike);
        }
    }
    return strikes;
}

}  // namespace engine
