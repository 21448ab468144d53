#pragma once

#include <functional>

// What differs when the game runs in a web browser. Every function is a no-op (or false) in the
// desktop build, so callers need no #if of their own.
namespace engine::browser {

// True in the web build.
bool isBrowser();

// Hands the frame loop to the browser: frame() runs once per 1/fps seconds of real time, paced by
// the display's refresh, until it returns false. visibility(false) runs when the tab is hidden,
// visibility(true) when it is shown again. Returns at once; the desktop build never calls it.
void runMainLoop(int fps, std::function<bool()> frame, std::function<void(bool visible)> visibility);

// Sizes the page's canvas to the largest rectangle of the stage's proportions that fits the browser
// window, centred, and keeps doing so on every resize and rotation.
void fitCanvas(float stageWidth, float stageHeight);

// Copies the private data folder to the browser's persistent storage. Called after every write there.
void persistData();

}  // namespace engine::browser
