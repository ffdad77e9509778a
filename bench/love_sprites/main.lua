-- A trivial LÖVE program for comparison: 100 sprites of one 32x32 image, moving a little, at
-- 60 frames a second.
local image, t = nil, 0
function love.load()
    local data = love.image.newImageData(32, 32)
    data:mapPixel(function(x, y) return x / 32, y / 32, 0.5, 1 end)
    image = love.graphics.newImage(data)
end
function love.update(dt) t = t + dt end
function love.draw()
    for i = 0, 99 do
        love.graphics.draw(image, (i % 10) * 90 + 40 + math.sin(t + i) * 8, math.floor(i / 10) * 70 + 30)
    end
end
dofile(love.filesystem.getSource() .. "/../love_capped_run.lua")
