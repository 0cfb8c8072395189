/*
 * Builds one listing per driver compiled into SDL. With audio idle, each driver is started, asked
 * for its devices and shut down in turn; otherwise only the running one is asked.
 */
#include "sound/sdl/sdl_devices.h"

#include "sound/sdl/sdl_library.h"

namespace {

constexpr int OUTPUT_DEVICES = 0;  // SDL's "iscapture" argument

std::vector<std::string> OutputDevices(const SdlLibrary& sdl) {
  std::vector<std::string> devices;
  const int count = sdl.GetNumAudioDevices(OUTPUT_DEVICES);
  // SDL may return a negative count when it cannot tell, which leaves the list empty.
  for (int i = 0; i < count; ++i) {
    if (const char* name = sdl.GetAudioDeviceName(i, OUTPUT_DEVICES)) devices.emplace_back(name);
  }
  return devices;
}

}  // namespace

std::vector<AudioDriverListing> ListSdlDevices() {
  std::string reason;
  const SdlLibrary* sdl = LoadSdlLibrary(&reason);
  // A library that cannot be loaded still yields one entry, which carries the reason.
  if (!sdl) return {{"SDL", false, reason, {}}};
  std::vector<AudioDriverListing> listings;
  // With the audio subsystem up (a device open), starting a driver would
  // close that device: only the running driver's devices are listed.
  const char* running = sdl->WasInit(SDL_INIT_AUDIO) ? sdl->GetCurrentAudioDriver() : nullptr;
  const int drivers = sdl->GetNumAudioDrivers();
  for (int i = 0; i < drivers; ++i) {
    AudioDriverListing listing;
    listing.driver = sdl->GetAudioDriver(i);
    if (running) {
      listing.started = listing.driver == running;
      if (listing.started)
        listing.devices = OutputDevices(*sdl);
      else
        listing.reason = "not tried while another driver plays";
    } else if (sdl->AudioInit(listing.driver.c_str()) == 0) {
      listing.started = true;
      listing.devices = OutputDevices(*sdl);
      // Shut down before the next turn, since SDL runs one audio driver at a time.
      sdl->AudioQuit();
    } else {
      // Read at once, before the next driver's attempt can replace the message.
      listing.reason = sdl->GetError();
    }
    listings.push_back(std::move(listing));
  }
  return listings;
}
