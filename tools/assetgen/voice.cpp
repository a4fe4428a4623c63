// Spoken words for the menus, from the espeak-ng speech synthesiser.
#include "voice.h"

#include <espeak-ng/speak_lib.h>

#include <cstring>

namespace {

Samples* gCapture = nullptr;

int Capture(short* wav, int count, espeak_EVENT*) {
    if (wav && gCapture) {
        for (int i = 0; i < count; ++i) gCapture->push_back(static_cast<float>(wav[i] / 32768.0));
    }
    return 0;
}

}  // namespace

bool SpeakWord(const char* text, const VoiceSettings& settings, Samples& out, std::string& error) {
    static int rate = 0;
    if (rate == 0) {
        rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (rate <= 0) {
            error = "espeak-ng would not start (is espeak-ng-data installed?)";
            return false;
        }
        espeak_SetSynthCallback(Capture);
    }
    if (espeak_SetVoiceByName(settings.voice) != EE_OK) {
        error = std::string("espeak-ng has no voice ") + settings.voice;
        return false;
    }
    espeak_SetParameter(espeakRATE, settings.rate, 0);
    espeak_SetParameter(espeakPITCH, settings.pitch, 0);
    espeak_SetParameter(espeakRANGE, settings.range, 0);
    Samples raw;
    gCapture = &raw;
    espeak_ERROR result = espeak_Synth(text, std::strlen(text) + 1, 0, POS_CHARACTER, 0,
                                       espeakCHARS_AUTO | espeakPHONEMES, nullptr, nullptr);
    espeak_Synchronize();
    gCapture = nullptr;
    if (result != EE_OK || raw.empty()) {
        error = std::string("espeak-ng could not speak ") + text;
        return false;
    }
    out = Resample(raw, static_cast<double>(rate) / kSampleRate);
    return true;
}
