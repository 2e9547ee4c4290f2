/*
 * Builds a source tree and an arbo that names its files in other spellings, then prepares a
 * request that gathers them into separate folders. SetUp writes the files first, adds scenes and
 * actions through Add, and fills the request last; tests change any of these before planning.
 * Everything lies under one root folder, which TearDown deletes with whatever a test has added or
 * gathered there.
 */
#pragma once
// A small arbo whose media files lie in several folders with mixed letter
// cases, and the folders it is gathered into.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "gather/gather_request.h"
#include "model/arbo.h"
#include "platform/desktop/desktop_paths.h"
#include "support/test_folder.h"

namespace selvarune::testing {

// The members are public because the problem cases are plain functions that receive a
// GatherFixture& and alter it from outside.
class GatherFixture : public ::testing::Test {
 public:
  void SetUp() override {
    // The process number keeps test processes that run at the same time apart. The folder is
    // emptied first in case an earlier run ended before TearDown.
    root = std::filesystem::temp_directory_path() /
           ("selvarune-gather-" + std::to_string(::getpid()) + "-" + TestFolderName());
    std::filesystem::remove_all(root);
    arboFolder = root / "src" / "Arbo";
    Write(arboFolder / "Images" / "fond.bmp", "BM-fond");
    Write(arboFolder / "intro.MID", "MThd-intro");
    Write(root / "src" / "other" / "Sons" / "Clic.wav", "RIFF-clic");
    Write(root / "src" / "vid" / "FILM.AVI", "RIFF-film");
    Write(root / "bin" / "selvarune-run", "#!/bin/sh\n");

    Scene& intro = arbo.AppendScene(std::make_unique<Scene>("INTRO"));
    arbo.startScene = &intro;
    Add(intro.init, ActionKind::BMP, "IMAGES\\FOND.BMP", 16384);
    Add(intro.init, ActionKind::MID, "INTRO.MID", 2);
    // Read from src/Arbo, this leads to src/other/Sons/Clic.wav on disk; each part of the path
    // differs from the disk in case somewhere.
    Add(intro.glob, ActionKind::WAV, "..\\OTHER\\sons\\clic.wav", 1);
    Scene& menu = arbo.AppendScene(std::make_unique<Scene>("MENU"));
    Add(menu.init, ActionKind::BMP, "images\\fond.bmp", 0);  // the same file, spelt another way
    Add(menu.init, ActionKind::ANIM, (root / "src" / "vid" / "film.avi").string(), 0);
    Add(menu.init, ActionKind::WAV, "", 0);  // stops the sound: names no file
    Add(arbo.globalActions, ActionKind::Goto, "", 0).sceneName = "MENU";

    request.arboFolder = arboFolder;
    request.arboFile = arboFolder / "demo.arb";
    request.runtimeFile = root / "bin" / "selvarune-run";
    request.executableName = "Go.Exe";
    out = root / "out";
    // In order: images, videos, sounds, music and the executable. None is created here, and some
    // tests rely on out being absent until a gathering makes it.
    request.folders = {out / "IMAGES", out / "VIDEOS", out / "SONS", out / "MUSIQUES", out};
  }
  void TearDown() override { std::filesystem::remove_all(root); }

  static void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    // An existing file is overwritten. The temporary stream closes at the end of the statement, so
    // the bytes can be read back at once.
    std::ofstream(file, std::ios::binary) << bytes;
  }
  static std::string Read(const std::filesystem::path& file) {
    // A missing file reads as an empty string, so a comparison with the expected bytes fails
    // without an exception.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The list owns the new entry; the reference returned is valid while the entry stays in it. The
  // number goes to number3 for a bitmap and to number1 for the other kinds.
  static ActionEntry& Add(ActionList& list, ActionKind kind, const std::string& text, std::int16_t number) {
    auto entry = std::make_unique<ActionEntry>();
    entry->kind = kind;
    entry->text = text;
    (kind == ActionKind::BMP ? entry->number3 : entry->number1) = number;
    list.push_back(std::move(entry));
    return *list.back();
  }

  std::filesystem::path root;
  std::filesystem::path arboFolder;
  std::filesystem::path out;
  Arbo arbo;
  // Names resolved as the player resolves them; no drive settings.
  DesktopPaths paths{[](const std::string&) { return std::optional<std::string>(); }, "/"};
  GatherRequest request;
};

}  // namespace selvarune::testing
