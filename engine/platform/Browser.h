#pragma once

#include <functional>

// What differs when the game runs in a web browser. Every function is a no-op (or false) in the
// desktop build, so callers need no #if of their own.
namespace engine::browser {

// True in the web build.
bool isBrowser();

// Hands the frame loop to the browser: frame(now) runs at every display refresh with the time in
// milliseconds, runs the gameplay steps that are due and draws; it returns the number of steps it
// ran, or -1 to end the loop. visibility(false) runs when the tab is hidden, visibility(true) when
// it is shown again. Returns at once; the desktop build never calls it.
void runMainLoop(std::function<int(double nowMs)> frame, std::function<void(bool visible)> visibility);

// Tells the page that a refresh presented a picture (its statistics count presents a second).
void notePresent();

// Sizes the page's canvas to the largest rectangle of the stage's proportions that fits the browser
// window, centred, and keeps doing so on every resize and rotation.
void fitCanvas(float stageWidth, float stageHeight);

// Copies the private data folder to the browser's persistent storage. Called after every write there.
void persistData();

}  // namespace engine::browser
