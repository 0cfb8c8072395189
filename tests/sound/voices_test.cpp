/*
 * Plays melody tracks, drum voices and previews on an offline 48000 Hz mixer and checks what
 * reaches it. Many tests call a voice function and read the mixer's state for the buffer it should
 * have touched; others render frames and measure pitch or the last audible frame. A key splits
 * into octave key / 12 and note key % 12, and track, octave and alternate pick the melody buffer.
 * Mixer and track state outlive a single call and are shared, so the fixture opens the device
 * before loading voices and shuts it down after the test.
 */
#include "sound/voices.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "audio_measure.h"
#include "resources/sound_resources.h"
#include "sound/offline_render.h"
#include "sound/sound_device.h"
#include "sound/voice_tables.h"

namespace {

class Voices : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SoundInitOffline(48000));
    ASSERT_TRUE(LoadWaveTable());
    for (int t = 0; t < MELODY_TRACKS; ++t) ASSERT_TRUE(SetWaveform(t, 0, 0));
    for (int d = 0; d < DRUM_VOICES; ++d) ASSERT_TRUE(LoadDrum(DRUM_NAMES[d], d));
  }
  void TearDown() override { SoundShutdown(); }

  static Mixer& mixer() { return *SoundMixer(); }

  static SoundBufferState State(SoundBuffer b) {
    SoundBufferState s;
    EXPECT_TRUE(mixer().GetState(b, &s));
    return s;
  }

  static std::vector<uint8_t> Contents(SoundBuffer b) {
    std::vector<uint8_t> bytes(State(b).bytes);
    EXPECT_TRUE(mixer().ReadBuffer(b, 0, bytes));
    return bytes;
  }

  // Samples are signed 8-bit, 256 to a waveform, so waveform 57 starts at byte 14592. Nothing
  // checks w here; it has to stay within 0 to 99.
  static const int8_t* Waveform(int w) {
    return reinterpret_cast<const int8_t*>(FindSoundResource("WAVE100").data()) + 256 * w;
  }
};

TEST_F(Voices, OctaveBuffersHoldTheDecimatedWaveformWithAndWithoutPipi) {
  for (int pipi : {0, 1}) {
    ASSERT_TRUE(SetWaveform(2, 57, pipi));
    for (int k = 0; k < OCTAVES; ++k) {
      const OctaveRow& row = OCTAVE_TABLE[k];
      std::vector<uint8_t> expected;
      // A pipi buffer plays once instead of looping, so its cycle is written pipi_repeats times in
      // a row.
      for (int r = 0; r < (pipi ? row.pipi_repeats : 1); ++r) {
        // Step 32 in octave 7 keeps 8 of the 256 samples. Adding 128 maps -128..127 to 0..255.
        for (int i = 0; i < 256; i += row.step) expected.push_back(uint8_t(Waveform(57)[i] + 128));
      }
      for (int a = 0; a < ALTERNATES; ++a) {
        SoundBuffer b = MelodyBuffer(2, k, a);
        EXPECT_EQ(Contents(b), expected)
            << "octave " << k << " alternate " << a << " pipi " << pipi;
        SoundBufferState s = State(b);
        EXPECT_EQ(s.format.samples_per_sec, 22050u);
        EXPECT_EQ(s.position, 0u);
      }
    }
  }
  EXPECT_EQ(State(MelodyBuffer(2, 7, 0)).bytes, 256u);  // 8 samples × 32 with pipi
}

// The bank's waveforms need not hold the extreme values, so a made-up one does.
TEST(OctaveRendering, SamplesConvertToUnsignedByFlippingTheTopBit) {
  // Octave 7 reads indexes 0, 32, 64 and so on, so the four values set below become its first four
  // samples; the remaining zeros turn into 128, the silent level.
  int8_t waveform[256] = {};
  waveform[0] = -128;
  waveform[32] = 127;
  waveform[64] = -1;
  waveform[96] = 1;
  std::vector<uint8_t> top = RenderOctave(waveform, 7, false);
  EXPECT_EQ(top, (std::vector<uint8_t>{0, 255, 127, 129, 128, 128, 128, 128}));
  std::vector<uint8_t> burst = RenderOctave(waveform, 7, true);
  ASSERT_EQ(burst.size(), 8u * 32);
  for (size_t i = 0; i < burst.size(); ++i) EXPECT_EQ(burst[i], top[i % 8]) << i;
}

TEST_F(Voices, WaveformAbove99IsRefusedAndTheVoiceKept) {
  ASSERT_TRUE(SetWaveform(4, 99, 0));
  SoundBuffer before = MelodyBuffer(4, 3, 1);
  auto contents = Contents(before);
  EXPECT_FALSE(SetWaveform(4, 100, 1));
  EXPECT_EQ(MelodyBuffer(4, 3, 1), before);
  EXPECT_EQ(Contents(before), contents);
}

TEST_F(Voices, RatesFollowTheOctaveAndTheFreqAdjustment) {
  PlayMelody(36, VOICE_PLAY, 0, 1000, 0);
  SoundBufferState s = State(MelodyBuffer(0, 3, 0));
  EXPECT_TRUE(s.playing);
  EXPECT_TRUE(s.looping);
  // The rate is cycle length times pitch: 128 samples × 261.63 Hz is 33488.07, and the cast drops
  // the fraction.
  EXPECT_EQ(s.frequency, static_cast<uint32_t>(128 * 261.6255653));

  SetMelodyFrequency(11, 1, 1000);
  // B in octave 7 is 16 × 493.88 Hz; at 8 samples a cycle that makes 63217.
  EXPECT_EQ(State(MelodyBuffer(1, 7, 1)).frequency, 63217u);
  EXPECT_EQ(State(MelodyBuffer(1, 0, 0)).frequency, 15804u);  // octave 0 B: 32 × 493.88
  // The part of freq above 1000 is added to the rate in samples per second: 63217 + 200 = 63417.
  PlayMelody(95, VOICE_PLAY, 1, 1200, 0);
  EXPECT_EQ(State(MelodyBuffer(1, 7, 0)).frequency, 63417u);
  SetMelodyFrequency(0, 1, 1000);
  EXPECT_EQ(State(MelodyBuffer(1, 0, 1)).frequency, 8372u);
}

TEST_F(Voices, RepeatedKeyAlternatesWithoutRetuning) {
  PlayMelody(40, VOICE_PLAY, 3, 1000, 0);
  EXPECT_EQ(GetMelodyTrackState(3).alternate, 0);
  uint32_t rate = State(MelodyBuffer(3, 3, 0)).frequency;
  SetMelodyFrequency(0, 3, 1000);  // detune behind the voice's back
  // The buffers are now tuned to note 0, not to key 40. Striking the same key again switches
  // alternates but keeps that wrong rate, which shows that no retuning took place.
  PlayMelody(40, VOICE_PLAY, 3, 1000, 0);
  MelodyTrackState t = GetMelodyTrackState(3);
  EXPECT_EQ(t.alternate, 1);
  EXPECT_EQ(t.sounding_key, 40);
  EXPECT_NE(State(MelodyBuffer(3, 3, 1)).frequency, rate);  // not retuned
  SoundBufferState old_note = State(MelodyBuffer(3, 3, 0));
  EXPECT_TRUE(old_note.playing);
  EXPECT_FALSE(old_note.looping);  // finishing its cycle
  EXPECT_TRUE(State(MelodyBuffer(3, 3, 1)).looping);

  PlayMelody(41, VOICE_PLAY, 3, 1000, 0);  // another key: back to 0, retuned
  EXPECT_EQ(GetMelodyTrackState(3).alternate, 0);
  EXPECT_EQ(State(MelodyBuffer(3, 3, 0)).frequency, MelodyRate(3, 5, 1000));
}

TEST_F(Voices, ReleaseEndsTheHeldNoteAndNothingElse) {
  PlayMelody(0, VOICE_RELEASE, 5, 1000, 0);  // nothing sounding: nothing changes
  EXPECT_EQ(GetMelodyTrackState(5).sounding_key, NO_KEY);
  for (int k = 0; k < OCTAVES; ++k) EXPECT_FALSE(State(MelodyBuffer(5, k, 0)).playing);

  PlayMelody(60, VOICE_PLAY, 5, 1000, 0);
  // Release ends the key the track holds, not the key passed in: 0 ends key 60.
  PlayMelody(0, VOICE_RELEASE, 5, 1000, 0);
  MelodyTrackState t = GetMelodyTrackState(5);
  EXPECT_EQ(t.sounding_key, NO_KEY);
  EXPECT_EQ(t.alternate, 0);
  EXPECT_FALSE(State(MelodyBuffer(5, 5, 0)).looping);

  // After a release the next note retunes and stays on the same alternate.
  PlayMelody(61, VOICE_PLAY, 5, 1000, 0);
  EXPECT_EQ(GetMelodyTrackState(5).alternate, 0);
  // Alternate 0 is playing, yet alternate 1 must be retuned too: a repeat of key 61 would switch
  // to it without retuning.
  EXPECT_EQ(State(MelodyBuffer(5, 5, 1)).frequency, MelodyRate(5, 1, 1000));
}

TEST_F(Voices, PipiBurstsPlayOnceAndReleaseLetsThemRing) {
  ASSERT_TRUE(SetWaveform(6, 3, 1));
  PlayMelody(24, VOICE_PLAY, 6, 1000, 1);
  SoundBufferState s = State(MelodyBuffer(6, 2, 0));
  EXPECT_TRUE(s.playing);
  EXPECT_FALSE(s.looping);
  PlayMelody(24, VOICE_PLAY, 6, 1000, 1);
  EXPECT_EQ(GetMelodyTrackState(6).alternate, 1);
  EXPECT_TRUE(State(MelodyBuffer(6, 2, 1)).playing);
  // A burst ends by itself, so release with pipi forgets the key and leaves the buffer playing.
  PlayMelody(0, VOICE_RELEASE, 6, 1000, 1);
  EXPECT_EQ(GetMelodyTrackState(6).sounding_key, NO_KEY);
  EXPECT_TRUE(State(MelodyBuffer(6, 2, 1)).playing);
}

TEST_F(Voices, PanAndVolumeConvertToHundredthsOfADecibel) {
  struct Case {
    int pan;
    int32_t device;
  };
  // Pan 6 is the centre and the scale is not linear: one step away is 410, six steps are 2560
  // rather than 2460.
  for (Case c : {Case{0, -2560}, Case{5, -410}, Case{6, 0}, Case{7, 410}, Case{12, 2560}}) {
    SetDrumPan(c.pan, 2);
    EXPECT_EQ(State(DrumBuffer(2)).pan, c.device) << c.pan;
  }
  // Volume converts as (value - 255) × 8, so 200 gives -55 × 8 = -440.
  SetDrumVolume(200, 2);
  EXPECT_EQ(State(DrumBuffer(2)).volume, -440);
  SetDrumVolume(0, 2);
  EXPECT_EQ(State(DrumBuffer(2)).volume, -2040);
  SetDrumVolume(255, 2);
  EXPECT_EQ(State(DrumBuffer(2)).volume, 0);
}

TEST_F(Voices, MelodyPanAndVolumeReachOnlyTheSoundingBuffer) {
  SetMelodyVolume(100, 7);  // nothing sounding: nothing changes
  SetMelodyPan(0, 7);
  for (int k = 0; k < OCTAVES; ++k) {
    for (int a = 0; a < ALTERNATES; ++a) {
      EXPECT_EQ(State(MelodyBuffer(7, k, a)).volume, 0);
      EXPECT_EQ(State(MelodyBuffer(7, k, a)).pan, 0);
    }
  }
  PlayMelody(50, VOICE_PLAY, 7, 1000, 0);
  // A note struck while another sounds takes the other alternate even when the key differs.
  PlayMelody(51, VOICE_PLAY, 7, 1000, 0);  // now on alternate 1
  SetMelodyVolume(200, 7);
  SetMelodyPan(12, 7);
  EXPECT_EQ(State(MelodyBuffer(7, 4, 1)).volume, -440);
  EXPECT_EQ(State(MelodyBuffer(7, 4, 1)).pan, 2560);
  EXPECT_EQ(State(MelodyBuffer(7, 4, 0)).volume, 0);
}

TEST_F(Voices, DrumPlaysOnceFromTheStartAtTheRateOfItsKey) {
  // Moves the position off zero, so the check below can tell that PlayDrum rewinds.
  mixer().SetPosition(DrumBuffer(1), 100);
  PlayDrum(27, 1);
  SoundBufferState s = State(DrumBuffer(1));
  EXPECT_TRUE(s.playing);
  EXPECT_FALSE(s.looping);
  EXPECT_EQ(s.position, 0u);
  EXPECT_EQ(s.frequency, 27u * 800 + 100);
  PlayDrum(0, 1);
  EXPECT_EQ(State(DrumBuffer(1)).frequency, 100u);
}

TEST_F(Voices, EveryDrumOfTheBankLoadsAsItsImageSays) {
  for (const char* name : DRUM_NAMES) {
    auto image = FindSoundResource(name);
    ASSERT_GE(image.size(), 58u) << name;
    // The sample byte count is little-endian at offsets 54 to 57, and the samples follow from 58.
    // The cast keeps the top byte's shift out of an int's sign bit.
    uint32_t bytes = image[54] | image[55] << 8 | image[56] << 16 | uint32_t(image[57]) << 24;
    ASSERT_TRUE(LoadDrum(name, 5)) << name;
    SoundBufferState s = State(DrumBuffer(5));
    EXPECT_EQ(s.bytes, bytes) << name;
    EXPECT_EQ(s.format.samples_per_sec, 22050u) << name;
    std::vector<uint8_t> contents(8);
    ASSERT_TRUE(mixer().ReadBuffer(DrumBuffer(5), 0, contents));
    EXPECT_TRUE(std::equal(contents.begin(), contents.end(), image.begin() + 58)) << name;
  }
}

TEST_F(Voices, MissingDrumLeavesTheVoiceEmptyAndSilent) {
  // SetUp loaded a drum into this voice, and the failed load does not keep it. The play and volume
  // calls below then have no buffer to act on.
  EXPECT_FALSE(LoadDrum("NoSuchDrum", 3));
  EXPECT_EQ(DrumBuffer(3), NO_SOUND_BUFFER);
  PlayDrum(40, 3);
  SetDrumVolume(100, 3);
  EXPECT_EQ(LastAbove(Channel(RenderFrames(SoundMixer(), 2000), 0), 0), -1);
  EXPECT_TRUE(LoadDrum("hiclose", 3));  // names compare case-insensitively
}

TEST_F(Voices, PreviewsUseTheirOwnVolumeAndLeaveTheTrackStateAlone) {
  PlayMelody(38, VOICE_PLAY, 2, 1000, 0);
  // Key 62 uses octave 5, alternate 1, while track 2 holds key 38 in octave 3, so preview and note
  // do not share a buffer.
  StartPreview(62, 2, 1000, 1);
  SoundBufferState s = State(MelodyBuffer(2, 5, 1));
  EXPECT_TRUE(s.playing && s.looping);
  EXPECT_EQ(s.volume, PREVIEW_VOLUME);
  EXPECT_EQ(GetMelodyTrackState(2).sounding_key, 38);
  EXPECT_EQ(GetMelodyTrackState(2).alternate, 0);
  RenderFrames(SoundMixer(), 100);
  uint32_t position = State(MelodyBuffer(2, 5, 1)).position;
  StopPreview(62, 2, 1);
  s = State(MelodyBuffer(2, 5, 1));
  EXPECT_FALSE(s.playing);
  EXPECT_EQ(s.position, position);  // no rewind

  // Tracks from 8 up are drums, so 12 means drum voice 4. Unlike the melody preview above,
  // stopping it rewinds: 100 frames at 24100 Hz advance it about 50 samples, and StopPreview puts
  // it back at 0.
  StartPreview(30, 12, 1000, 0);
  EXPECT_EQ(State(DrumBuffer(4)).volume, PREVIEW_VOLUME);
  EXPECT_EQ(State(DrumBuffer(4)).frequency, 30u * 800 + 100);
  RenderFrames(SoundMixer(), 100);
  StopPreview(30, 12, 0);
  EXPECT_EQ(State(DrumBuffer(4)).position, 0u);
}

// The preview returns at once and sounds for its time in output frames: 20 ms
// are 960 frames at 48000 Hz.
TEST_F(Voices, PreviewNoteSoundsForItsTimeThenStops) {
  PreviewNote(36, 1, 1000, 20);
  SoundBufferState s = State(MelodyBuffer(1, 3, 0));
  EXPECT_TRUE(s.playing);
  EXPECT_EQ(s.volume, PREVIEW_VOLUME);
  EXPECT_EQ(s.frequency, MelodyRate(3, 0, 1000));
  // 20 ms at 48 kHz, then the rest of the cycle it is in, at most one pass.
  const uint32_t samples = s.bytes / s.format.block_align;
  // One pass is 128 samples at 33488 Hz, about 183.5 frames, rounded up to 184. The first 960
  // frames cover about 670 samples, five cycles and 30 samples, so some 141 frames are left to
  // ring out.
  const size_t pass_frames = size_t(uint64_t(samples) * 48000 / s.frequency) + 1;
  RenderFrames(SoundMixer(), 960);
  s = State(MelodyBuffer(1, 3, 0));
  EXPECT_TRUE(s.playing);
  EXPECT_FALSE(s.looping);
  RenderFrames(SoundMixer(), pass_frames);
  s = State(MelodyBuffer(1, 3, 0));
  EXPECT_FALSE(s.playing);
  EXPECT_EQ(s.position, 0u);       // it ended where its cycle does
  PreviewNote(36, 9, 1000, 1000);  // a drum preview plays its sample out
  EXPECT_TRUE(State(DrumBuffer(1)).playing);
}

// A held piano key on the buffer a click previewed a moment before is not cut
// off when the click's time runs out, and the sequencer's voices go on.
TEST_F(Voices, APreviewsEndLeavesLaterStartsAlone) {
  SoundBuffer previewed = MelodyBuffer(1, 3, 0);
  // This preview's 10 ms are over after 480 of the 4800 frames rendered below. StartPreview takes
  // the same buffer before then, and the earlier time limit must not end its loop.
  PreviewNote(36, 1, 1000, 10);
  StartPreview(36, 1, 1000, 0);
  PlayMelody(48, VOICE_PLAY, 2, 1000, 0);
  RenderFrames(SoundMixer(), 4800);
  EXPECT_TRUE(State(previewed).playing);
  EXPECT_TRUE(State(MelodyBuffer(2, 4, 0)).playing);
}

TEST_F(Voices, KeysAbove95AreIgnored) {
  PreviewNote(96, 0, 1000, 1000);  // returns at once
  StartPreview(96, 0, 1000, 0);
  StartPreview(96, 8, 1000, 0);
  PlayMelody(96, VOICE_PLAY, 0, 1000, 0);
  for (int k = 0; k < OCTAVES; ++k) EXPECT_FALSE(State(MelodyBuffer(0, k, 0)).playing);
  EXPECT_FALSE(State(DrumBuffer(0)).playing);
  EXPECT_EQ(GetMelodyTrackState(0).sounding_key, NO_KEY);
}

TEST_F(Voices, StopAllSoundsSilencesEverythingAndForgetsTheKeys) {
  PlayMelody(36, VOICE_PLAY, 0, 1000, 0);
  PlayMelody(48, VOICE_PLAY, 4, 1000, 0);
  PlayDrum(27, 0);
  StopAllSounds();
  EXPECT_EQ(GetMelodyTrackState(0).sounding_key, NO_KEY);
  EXPECT_EQ(GetMelodyTrackState(4).sounding_key, NO_KEY);
  EXPECT_FALSE(State(MelodyBuffer(0, 3, 0)).playing);
  EXPECT_FALSE(State(DrumBuffer(0)).playing);
  EXPECT_EQ(LastAbove(Channel(RenderFrames(SoundMixer(), 1000), 0), 0), -1);
  // The next note retunes.
  SetMelodyFrequency(5, 0, 1000);
  // Had StopAllSounds kept key 36, this would count as a repeat and leave the rate at note 5.
  PlayMelody(36, VOICE_PLAY, 0, 1000, 0);
  EXPECT_EQ(State(MelodyBuffer(0, 3, 0)).frequency, MelodyRate(3, 0, 1000));
}

// Through the mixer.

TEST_F(Voices, HeldNoteSoundsAtItsPitch) {
  struct Case {
    int key, freq;
  };
  for (Case c : {Case{45, 1000}, Case{36, 1000}, Case{69, 1000}, Case{12, 1000}, Case{57, 1300}}) {
    PlayMelody(c.key, VOICE_PLAY, 0, c.freq, 0);
    auto left = Channel(RenderFrames(SoundMixer(), 24000), 0);
    int k = c.key / 12, n = c.key % 12;
    double expected = NOTE_FREQUENCIES[n] * std::pow(2.0, k - 3);
    // freq shifts the sample rate, so the pitch moves by that shift divided by the cycle length:
    // 200 more samples per second over octave 7's 8 samples would add 25 Hz.
    expected += (c.freq - 1000) / double(OCTAVE_TABLE[k].cycle_length);
    EXPECT_NEAR(MeasureFrequency(left, 48000, expected), expected, expected * 0.005) << c.key;
    StopAllSounds();
  }
}

TEST_F(Voices, SwitchedToPlayOnceAHeldToneStopsAtTheEndOfItsCycle) {
  PlayMelody(36, VOICE_PLAY, 0, 1000, 0);  // 128-sample cycle at 33488 samples/s
  RenderFrames(SoundMixer(), 1000);
  uint32_t position = State(MelodyBuffer(0, 3, 0)).position;
  PlayMelody(0, VOICE_RELEASE, 0, 1000, 0);
  auto left = Channel(RenderFrames(SoundMixer(), 1000), 0);
  // The rest of the cycle lasts (128 - position) / 33488 s.
  double rest = (128.0 - position) * 48000.0 / 33488.0;
  long last = LastAbove(left, 0);
  EXPECT_GE(last, static_cast<long>(rest) - 2);
  EXPECT_LE(last, static_cast<long>(rest) + 1);
  EXPECT_FALSE(State(MelodyBuffer(0, 3, 0)).playing);
}

TEST_F(Voices, DrumSoundsOnceForItsLengthAtTheRateOfItsKey) {
  for (int key : {27, 40}) {
    uint32_t bytes = State(DrumBuffer(0)).bytes;
    PlayDrum(key, 0);
    uint32_t rate = 800 * key + 100;
    // At key 27 the rate is 21700, so a byte lasts about 2.2 frames; key 40 shortens that to 1.5.
    // The 2000 extra frames rendered would expose a drum that runs on.
    size_t expected = static_cast<size_t>(std::ceil(bytes * 48000.0 / rate));
    auto left = Channel(RenderFrames(SoundMixer(), expected + 2000), 0);
    long last = LastAbove(left, 0);
    EXPECT_LE(last, static_cast<long>(expected));
    EXPECT_GT(last, static_cast<long>(expected) - 48000 / 20);  // drums fade before their end
    EXPECT_FALSE(State(DrumBuffer(0)).playing);
  }
}

// Without an open output.

TEST(VoicesWithoutDevice, EveryOperationIsHarmless) {
  // Closes a device that may still be open, so the calls below find no mixer.
  SoundShutdown();
  EXPECT_EQ(SoundMixer(), nullptr);
  LoadWaveTable();
  // Choosing a waveform works without a device and still checks the range, while loading a drum
  // fails.
  EXPECT_TRUE(SetWaveform(0, 5, 0));
  EXPECT_FALSE(SetWaveform(0, 100, 0));
  EXPECT_FALSE(LoadDrum("Bass01", 0));
  SetMelodyFrequency(0, 0, 1000);
  PlayMelody(36, VOICE_PLAY, 0, 1000, 0);
  PlayMelody(36, VOICE_RELEASE, 0, 1000, 1);
  PlayDrum(30, 0);
  SetMelodyPan(3, 0);
  SetMelodyVolume(3, 0);
  SetDrumPan(3, 0);
  SetDrumVolume(3, 0);
  PreviewNote(36, 0, 1000, 10000);  // returns at once
  PreviewNote(36, 8, 1000, 10000);
  StartPreview(36, 0, 1000, 0);
  StopPreview(36, 0, 0);
  StopAllSounds();
  EXPECT_EQ(GetMelodyTrackState(0).sounding_key, NO_KEY);
  EXPECT_EQ(MelodyBuffer(0, 0, 0), NO_SOUND_BUFFER);
  SoundShutdown();
}

}  // namespace
