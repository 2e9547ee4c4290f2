#include "platform/media/media_errors.h"

#include "platform/windows1252.h"
#include "platform/windows1252_literal.h"

namespace selvarune {
namespace {

std::string Shown(const std::string& utf8) { return Utf8ToWindows1252(utf8); }

std::string WithDetail(std::string text, const std::string& detail) {
  if (!detail.empty()) text += " (" + Shown(detail) + ")";
  return text;
}

}  // namespace

RegularFile RequirePlainFile(const std::string& file) {
  auto opened = RegularFile::Open(file);
  if (!opened) throw FileNotFound(file);
  return std::move(*opened);
}

MediaError FileNotFound(const std::string& file) {
  return MediaError(kErrorFileNotFound, "Fichier introuvable : " + Shown(file));
}

MediaError UnreadableFormat(const std::string& file, const std::string& detail) {
  return MediaError(kErrorUnreadableFormat,
                    WithDetail("Format de fichier illisible ou non pris en charge : " + Shown(file), detail));
}

MediaError FileTooLarge(const std::string& file, std::uint64_t budget) {
  return MediaError(kErrorUnreadableFormat, TooLargeText(Shown(file), budget));
}

MediaError NoSound(const std::string& file) {
  return MediaError(kErrorNoSound, "Le fichier ne contient rien qui puisse être joué : "_cp1252 + Shown(file));
}

MediaError NoAudioOutput(const std::string& detail) {
  return MediaError(kErrorNoAudioOutput, WithDetail("Aucune sortie audio n'a pu être ouverte"_cp1252, detail));
}

MediaError NoSoundfont() {
  return MediaError(kErrorNoSoundfont,
                    "Aucune banque de sons General MIDI (SoundFont) n'est installée : la musique MIDI ne peut "
                    "pas être jouée"_cp1252);
}

MediaError NoCdDrive(const std::string& detail) {
  return MediaError(kErrorNoCdDrive, WithDetail("Aucun lecteur de CD n'a été trouvé"_cp1252, detail));
}

MediaError NoDisc(const std::string& source) {
  return MediaError(kErrorNoDisc, WithDetail("Aucun disque audio n'est prêt"_cp1252, source));
}

MediaError TrackOutOfRange(int track, int tracks) {
  return MediaError(kErrorTrackOutOfRange, "Piste " + std::to_string(track) + " hors limites : le disque a " +
                                               std::to_string(tracks) + " piste" + (tracks > 1 ? "s" : ""));
}

MediaError TrackPastTheEnd(int track, const std::string& file) {
  return MediaError(kErrorTrackOutOfRange, "Piste " + std::to_string(track) +
                                               " hors limites : elle commence apr\xE8s la fin de " + Shown(file));
}

MediaError TwoTracksOneNumber(int track, const std::string& file, const std::string& other) {
  return MediaError(kErrorNoDisc, "Deux fichiers pour la piste " + std::to_string(track) + " : " + Shown(file) +
                                      " et " + Shown(other));
}

MediaError DeviceBusy(const std::string& detail) {
  return MediaError(kErrorDeviceBusy, WithDetail("Périphérique multimédia occupé"_cp1252, detail));
}

MediaError NotOpen() { return MediaError(kErrorNotOpen, "Aucun média n'est ouvert sur ce périphérique"_cp1252); }

const char* const kUnknownErrorText = "Code d'erreur inconnu";

}  // namespace selvarune
