// Screen design of the game (filled as the screens are built).
namespace tp::design {}
