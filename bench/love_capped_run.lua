-- The main loop of the LÖVE comparison programs: at most 60 frames a second, whatever the swap
-- interval does (Xvfb has none), so that they do the work of a game drawing at 60 Hz. A program
-- loads it with dofile from its folder's parent.
function love.run()
    love.load()
    love.timer.step()
    local next_frame = love.timer.getTime()
    return function()
        love.event.pump()
        for name in love.event.poll() do
            if name == "quit" then return 0 end
        end
        love.update(love.timer.step())
        love.graphics.origin()
        love.graphics.clear(0, 0, 0)
        love.draw()
        love.graphics.present()
        next_frame = next_frame + 1 / 60
        local wait = next_frame - love.timer.getTime()
        if wait > 0 then love.timer.sleep(wait) else next_frame = love.timer.getTime() end
    end
end
