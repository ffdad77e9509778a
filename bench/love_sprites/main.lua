-- A trivial LÖVE program for comparison: 100 sprites of one 32x32 image, moving a little, at
-- 60 frames a second. Its first frame writes the file named by LOVE_FIRST_FRAME.
local image, t = nil, 0
local first_frame_file = os.getenv("LOVE_FIRST_FRAME")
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
    if first_frame_file then
        local out = io.open(first_frame_file, "w")
        if out then out:write("1\n") out:close() end
        first_frame_file = nil
    end
end
dofile(love.filesystem.getSource() .. "/../love_capped_run.lua")
