/*
 * Turns each failure of the media devices into a MediaError that pairs a number with a French
 * sentence. File names and library details arrive in UTF-8 and are converted to windows-1252 as
 * they are put into the sentence. The functions that return a MediaError leave the throwing to
 * their callers; RequirePlainFile throws by itself. Some failures share a number and differ in
 * their text alone, so the number does not identify the cause.
 */
#include "platform/media/media_errors.h"

#include "platform/interface_texts.h"
#include "platform/windows1252.h"

namespace selvarune {
namespace {

std::string Shown(const std::string& utf8) { return Utf8ToWindows1252(utf8); }

// `text` is already windows-1252 and `detail` still UTF-8, so the detail is converted alone before
// they are joined; converting the joined string would misread the accents of `text`. An empty
// detail adds no parentheses.
std::string WithDetail(std::string text, const std::string& detail) {
  if (!detail.empty()) text += " (" + Shown(detail) + ")";
  return text;
}

}  // namespace

// Handing back the opened file lets the caller read the very file that was checked, without
// opening the name a second time.
RegularFile RequirePlainFile(const std::string& file) {
  auto opened = RegularFile::Open(file);
  if (!opened) throw FileNotFound(file);
  return std::move(*opened);
}

MediaError FileNotFound(const std::string& file) {
  return MediaError(kErrorFileNotFound,
                    WithArguments(SELVARUNE_TEXT("Media", "Fichier introuvable : %1"), {Shown(file)}));
}

MediaError UnreadableFormat(const std::string& file, const std::string& detail) {
  return MediaError(
      kErrorUnreadableFormat,
      WithDetail(WithArguments(SELVARUNE_TEXT("Media", "Format de fichier illisible ou non pris en charge : %1"),
                               {Shown(file)}),
                 detail));
}

// Shares 302 with UnreadableFormat; the limit appears in the text.
MediaError FileTooLarge(const std::string& file, std::uint64_t budget) {
  return MediaError(kErrorUnreadableFormat, TooLargeText(Shown(file), budget));
}

MediaError NoSound(const std::string& file) {
  return MediaError(
      kErrorNoSound,
      WithArguments(SELVARUNE_TEXT("Media", "Le fichier ne contient rien qui puisse être joué : %1"), {Shown(file)}));
}

MediaError NoAudioOutput(const std::string& detail) {
  return MediaError(kErrorNoAudioOutput,
                    WithDetail(SELVARUNE_TEXT("Media", "Aucune sortie audio n'a pu être ouverte"), detail));
}

MediaError NoSoundfont() {
  return MediaError(kErrorNoSoundfont,
                    SELVARUNE_TEXT("Media",
                                   "Aucune banque de sons General MIDI (SoundFont) n'est installée : la "
                                   "musique MIDI ne peut pas être jouée"));
}

MediaError NoCdDrive(const std::string& detail) {
  return MediaError(kErrorNoCdDrive, WithDetail(SELVARUNE_TEXT("Media", "Aucun lecteur de CD n'a été trouvé"), detail));
}

MediaError NoDisc(const std::string& source) {
  return MediaError(kErrorNoDisc, WithDetail(SELVARUNE_TEXT("Media", "Aucun disque audio n'est prêt"), source));
}

// French keeps the singular for 0 and 1, hence `tracks > 1`: track 5 of 1 ends in "1 piste", track
// 5 of 3 in "3 pistes".
MediaError TrackOutOfRange(int track, int tracks) {
  const std::string shown[] = {std::to_string(track), std::to_string(tracks)};
  return MediaError(kErrorTrackOutOfRange,
                    WithArguments(tracks > 1 ? SELVARUNE_TEXT("Media", "Piste %1 hors limites : le disque a %2 pistes")
                                             : SELVARUNE_TEXT("Media", "Piste %1 hors limites : le disque a %2 piste"),
                                  {shown[0], shown[1]}));
}

MediaError TrackPastTheEnd(int track, const std::string& file) {
  return MediaError(kErrorTrackOutOfRange,
                    WithArguments(SELVARUNE_TEXT("Media", "Piste %1 hors limites : elle commence après la fin de %2"),
                                  {std::to_string(track), Shown(file)}));
}

// Reported under the number of NoDisc, since the folder cannot serve as a disc while two files
// claim one track.
MediaError TwoTracksOneNumber(int track, const std::string& file, const std::string& other) {
  return MediaError(kErrorNoDisc, WithArguments(SELVARUNE_TEXT("Media", "Deux fichiers pour la piste %1 : %2 et %3"),
                                                {std::to_string(track), Shown(file), Shown(other)}));
}

MediaError DeviceBusy(const std::string& detail) {
  return MediaError(kErrorDeviceBusy, WithDetail(SELVARUNE_TEXT("Media", "Périphérique multimédia occupé"), detail));
}

MediaError NotOpen() {
  return MediaError(kErrorNotOpen, SELVARUNE_TEXT("Media", "Aucun média n'est ouvert sur ce périphérique"));
}

const char* const kUnknownErrorText = "Code d'erreur inconnu";

}  // namespace selvarune
