#pragma once
// Key codes handed to the controls' keyboard: 65536 plus the virtual-key code for keys without a
// character, the character's code for the others.
namespace velmor::klawisz {

constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Enter = 13;
constexpr int Esc = 27;
constexpr int PageUp = 65569;
constexpr int PageDown = 65570;
constexpr int End = 65571;
constexpr int Home = 65572;
constexpr int Lewo = 65573;
constexpr int Gora = 65574;
constexpr int Prawo = 65575;
constexpr int Dol = 65576;
constexpr int Insert = 65581;
constexpr int Delete = 65582;
constexpr int F1 = 65648;  // F2 to F12 follow: F2 65649 ... F8 65655

constexpr int F(int n) { return F1 + n - 1; }

}  // namespace velmor::klawisz
