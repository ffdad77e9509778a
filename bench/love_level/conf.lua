-- The comparison scene's window: the game's screen size, no audio.
function love.conf(t)
    t.window.width, t.window.height, t.window.vsync = 1024, 768, 1
    t.window.title = "love_level"
    t.modules.audio, t.modules.sound, t.modules.joystick = false, false, false
end
